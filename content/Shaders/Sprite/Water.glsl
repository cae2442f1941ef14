// A sea that mirrors "_RenderTex", the band above it, broken up by ripples and crossed by the glints of "_WaterTex".
#include Include/Swell
#property _RenderTex texture clear
#property _WaterTex texture clear
#property _Shallow color 0.184 0.561 0.616 1
#property _Deep color 0.075 0.18 0.28 1
#property _Foam color 0.851 0.937 0.914 1
#property _TurbulencesStrength float 0.4
#property _Refraction float 0.5
#property _NoiseScale float 10
#property _NoisePower float 0.03
#property _PatternSizeReduction vector 1 1 0 0
#property _HorizontalSpeed float 0
#property _WindSpeed float 0

#pass alpha
vec4 Shade() {
    float down = 1.0 - vLocal.y;
    float depth = DepthBelowSwell(vWorld.x, down * dFdy(vWorld.y) / dFdy(vLocal.y));
    float ripple = Wave(depth * _NoiseScale * 0.25 - uTime * (0.5 + _WindSpeed) + Wave(vWorld.x * 0.21 + depth) * 0.4);
    float shift = ripple * _NoisePower * _Refraction * (0.15 + _TurbulencesStrength) * min(depth + 0.2, 1.0);

    vec4 mirrored = texture(_RenderTex, vec2(vLocal.x + shift, down));
    vec2 pattern = vec2(vLocal.x + _HorizontalSpeed + shift, vLocal.y) * _PatternSizeReduction.xy;
    float glint = texture(_WaterTex, fract(pattern)).a;

    vec3 water = mix(_Shallow.rgb, _Deep.rgb, down * (2.0 - down));
    water = mix(water, _Foam.rgb, max(glint * 0.5 * vLocal.y, 0.8 - smoothstep(0.04, 0.09, depth))) * _Color.rgb;
    float mirror = 0.55 * vLocal.y * smoothstep(0.04, 0.12, depth);
    return vec4(water * (1.0 - mirrored.a * mirror) + mirrored.rgb * mirror, 1) * vColor * smoothstep(0.0, 0.025, depth);
}
