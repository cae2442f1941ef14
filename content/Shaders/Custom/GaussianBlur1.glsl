// A three-by-three bell whose taps lie further apart as "_Blur" grows. Meant for small targets.
#property _Blur float 2

#pass replace
vec4 Shade() {
    vec4 sum = vec4(0);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec2 offset = vec2(x, y) * min(_Blur * 0.5, 1.5) * uTargetSize.zw;
            sum += textureLod(uTexture, vUv + offset, 0.0) * float((2 - abs(x)) * (2 - abs(y)));
        }
    }
    return sum / 16.0;
}
