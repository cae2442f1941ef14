// Recoloured scenery. "_UVOffset" scrolls the texture, so it suits whole textures rather than atlas sprites.
#lit
#include Include/Hsv
#rest _HUE _Saturation _Value
#property _Color color 1 1 1 1
#tint _Color
#property _UVOffset vector 0 0 0 0

#pass alpha
vec4 Shade() {
    return Lit(Recolor(texture(uTexture, fract(vUv + _UVOffset.xy))) * vColor * Premultiplied(_Color));
}
