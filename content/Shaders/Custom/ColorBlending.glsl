// The backdrop of a comic: "_Color" at the top runs into "_Color1" at the bottom.
#property _Color color 0 0 0 1
#property _Color1 color 0 0 0 1

#pass alpha
vec4 Shade() { return Premultiplied(mix(_Color1, _Color, vLocal.y)) * vColor; }
