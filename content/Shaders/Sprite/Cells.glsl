// A drifting net of bright veins, for portals, shields and light under water.
#include Include/Hsv
#include Include/Noise
#include Include/Ramp
#property _Color color 1 1 1 1
#tint _Color
#property _CellDensity float 5
#property _Speed float 1
#property _BlendValue float 0.5

#pass alpha
float DistanceToSeed(vec2 point) {
    vec2 corner = floor(point - 0.5);
    float nearest = 1.0;
    for (int index = 0; index < 4; ++index) {
        vec2 cell = corner + vec2(index & 1, index >> 1);
        float phase = Hash(cell) * 7.0 + uTime * _Speed * 0.2;
        nearest = min(nearest, distance(point, cell + 0.5 + 0.25 * vec2(Wave(phase), Wave(phase * 1.3))));
    }
    return nearest;
}

vec4 Shade() {
    float vein = smoothstep(0.25, 0.8, DistanceToSeed(vLocal * _CellDensity));
    vec4 color = Recolor(texture(uTexture, vUv)) * vColor * Premultiplied(_Color);
    return color * mix(1.0, vein * 1.6, _BlendValue) * Ramp(vLocal);
}
