// A gradient over the sprite's height, tinted by the time of day, with stars that thin out towards the horizon.
#include Include/Noise
#property _Zenith color 0.25 0.55 0.8 1
#property _Horizon color 0.85 0.94 0.91 1
#property _GlobalLight color 1 1 1 1
#property _StarsColor color 0 0 0 1

#pass replace
vec4 Shade() {
    vec2 field = gl_FragCoord.xy * uTargetSize.w * 26.0;
    float seed = Hash(floor(field));
    vec2 offset = fract(field) - 0.2 - 0.6 * fract(seed * vec2(37, 91));
    float twinkle = 0.75 + 0.25 * Wave(uTime * 0.4 + seed * 50.0);
    float star = max(1.0 - dot(offset, offset) * 260.0, 0.0) * max(seed * 4.0 - 3.0, 0.0) * twinkle * vLocal.y;
    // The tint is the weather's colour of the sky, the global light the time of day's.
    vec3 sky = mix(_Horizon.rgb, _Zenith.rgb, vLocal.y * (2.0 - vLocal.y)) * _GlobalLight.rgb * vColor.rgb;
    return vec4(sky + _StarsColor.rgb * star, 1);
}
