// Burns an icon away as "_Fade" falls from 1 to 0.
#include Include/Noise
#property _Fade float 1
#property _DissolveColor color 1 0.6 0.25 1

#pass alpha
vec4 Shade() {
    vec4 color = Texel();
    float remaining = _Fade * 1.15 - Noise(vUv * uTextureSize.xy * 0.08);
    color.rgb = mix(_DissolveColor.rgb * color.a, color.rgb, smoothstep(0.07, 0.15, remaining));
    return color * smoothstep(0.0, 0.03, remaining);
}
