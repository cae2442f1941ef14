// Lays "_CopyTex" over the target at the size "_AreaParams".xy (shares of the target) centred on the point
// "_AreaParams".zw (0 to 1 across it). It blends over what is there, so that what was revealed stays so.
#property _CopyTex texture clear
#property _AreaParams vector 0.1 0.1 0.5 0.5

#pass alpha
vec4 Shade() {
    vec2 uv = (vUv - _AreaParams.zw) / _AreaParams.xy + vec2(0.5);
    if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) return vec4(0.0);
    return texture(_CopyTex, uv);
}
