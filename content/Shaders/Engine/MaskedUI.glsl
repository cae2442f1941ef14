// UI under a mask with a shape. The vertices' local places span the mask, and "_ShapeArea" is the
// shape's place in its texture.
#property _Shape texture white
#property _ShapeArea vector 0 0 1 1

#pass alpha
vec4 Shade() {
    return Texel() * texture(_Shape, _ShapeArea.xy + vLocal * _ShapeArea.zw).a;
}
