// Recoloured scenery. "_UVOffset" scrolls the texture, so it suits whole textures rather than atlas sprites.
#lit
#include Include/Hsv
#property _Color color 1 1 1 1
#tint _Color
#property _UVOffset vector 0 0 0 0
#rest _HUE _Saturation _Value _UVOffset

#pass alpha
vec4 Shade() {
#ifdef AT_REST_UVOffset
    vec4 texel = texture(uTexture, vUv);
#else
    vec4 texel = texture(uTexture, fract(vUv + _UVOffset.xy));
#endif
    return Lit(Recolor(texel) * vColor * Premultiplied(_Color));
}
