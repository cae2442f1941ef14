// Rings around a screen pixel that push the picture by up to "_Amount" pixels.
#include Include/Noise
#property _CenterX float 0
#property _CenterY float 0
#property _Amount float 0

#pass replace
vec4 Shade() {
    vec2 fromCenter = vUv * uTextureSize.xy - vec2(_CenterX, _CenterY);
    float pixels = max(length(fromCenter), 1.0);
    float screens = pixels * uTextureSize.w;
    float push = Wave(screens * 6.0 - uTime * 4.0) * _Amount * min(screens * 10.0, 1.0) * max(1.0 - screens, 0.0);
    return texture(uTexture, vUv + fromCenter / pixels * push * uTextureSize.zw);
}
