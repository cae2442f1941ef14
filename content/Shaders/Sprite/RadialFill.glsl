// A dial: "_Arc1" degrees are cut away, ending at the top. "_UVRemap" is the sprite's place in its texture.
#property _Color color 1 1 1 1
#tint _Color
#property _Arc1 float 0
#property _UVRemap vector 0 0 1 1

#pass alpha
vec4 Shade() {
    vec2 fromCenter = (vUv - _UVRemap.xy) / _UVRemap.zw - 0.5;
    float clockwise = degrees(atan(-fromCenter.x, -fromCenter.y)) + 180.0;
    return Texel() * Premultiplied(_Color) * clamp((360.0 - _Arc1) * (361.0 / 360.0) - clockwise, 0.0, 1.0);
}
