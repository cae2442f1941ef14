// For what shines by itself. "_Glow" moves from covering the picture (0) to adding light to it (1).
#property _Color color 1 1 1 1
#tint _Color
#property _Glow float 0

#pass alpha
vec4 Shade() {
    vec4 color = Texel() * Premultiplied(_Color);
    return vec4(color.rgb, color.a * (1.0 - _Glow));
}
