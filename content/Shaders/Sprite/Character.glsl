// Heroes and enemies. "_Color" is an added flash that rests at opaque black; its alpha fades the body. The
// vertices carry it, so that figures flashing at different moments still share their draw calls.
// "_Fade" dissolves the body from 1 (whole) to 0 (gone) behind an edge of "_DissolveColor"; whole, and without
// an emission map, the body needs neither the noise nor the map.
#lit
#include Include/Hsv
#include Include/Noise
#property _Color color 0 0 0 1
#carry _Color
#property _Fade float 1
#property _NoiseScale float 30
#property _DissolveColor color 1 0.6 0.25 1
#property _EmissionMap texture black
#property _EmissionColor color 1 1 1 1
#property _EmissionStrength float 100
#property _ESVector vector 1 1 1 1
#rest _HUE _Saturation _Value _Fade _EmissionMap

#pass alpha
vec4 Shade() {
    const float edgeWidth = 0.12;
    vec4 body = Lit(Recolor(texture(uTexture, vUv)) * vColor);
#ifdef AT_REST_EmissionMap
    body.rgb += _Color.rgb * body.a;
#else
    vec3 emission = texture(_EmissionMap, vUv).rgb * _EmissionColor.rgb * _ESVector.rgb * _EmissionStrength * 0.01;
    body.rgb += (_Color.rgb + emission) * body.a;
#endif

#ifndef AT_REST_Fade
    float remaining = _Fade * (1.0 + edgeWidth) - Noise(vWorld * max(_NoiseScale, 1.0) * 0.2);
    body.rgb = mix(_DissolveColor.rgb * body.a, body.rgb, smoothstep(0.5 * edgeWidth, edgeWidth, remaining));
    body *= smoothstep(0.0, 0.02, remaining);
#endif
    return body * _Color.a;
}
