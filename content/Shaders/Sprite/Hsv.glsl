// Recoloured scenery and blood. "_UVOffset" scrolls the texture, so it suits whole textures rather than atlas
// sprites. The vertices carry the turn of colour, so that drops of blood of every colour share their draw calls.
#lit
#include Include/Hsv
#carry _HUE _Saturation _Value
#property _Color color 1 1 1 1
#tint _Color
#property _UVOffset vector 0 0 0 0

#pass alpha
vec4 Shade() {
    return Lit(Recolor(texture(uTexture, fract(vUv + _UVOffset.xy))) * vColor * Premultiplied(_Color));
}
