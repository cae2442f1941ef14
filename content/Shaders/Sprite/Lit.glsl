// What a renderer without a material uses.
#lit
#plain
#property _Color color 1 1 1 1
#tint _Color

#pass alpha
vec4 Shade() { return Lit(Texel() * Premultiplied(_Color)); }
