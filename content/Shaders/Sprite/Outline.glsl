// The texture's silhouette in "_Color", spread by "_Blur" pixels of "_Density" texels each.
#property _Color color 1 1 1 1
#tint _Color
#property _Blur float 2
#property _Density float 1

#pass alpha
vec4 Shade() {
    const mat2 goldenTurn = mat2(-0.7374, 0.6755, -0.6755, -0.7374);
    vec2 direction = vec2(1, 0);
    float coverage = 0.0;
    for (int tap = 0; tap < 12; ++tap) {
        vec2 offset = direction * sqrt((float(tap) + 0.5) / 12.0) * _Blur * _Density;
        coverage += textureLod(uTexture, vUv + offset * uTextureSize.zw, 0.0).a;
        direction = goldenTurn * direction;
    }
    return Premultiplied(_Color) * vColor * smoothstep(0.0, 6.0, coverage);
}
