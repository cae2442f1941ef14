// Grass, flags and sails: the corners sway, most where the ramp is strongest.
#lit
#include Include/Hsv
#include Include/Noise
#include Include/Ramp
#property _Color color 1 1 1 1
#tint _Color
#property _WindDirection vector 1 0 0 0
#property _WindSpeed float 1
#property _WindScale float 1
#property _WindStrength float 0.1

#vertex
vec2 Displace(vec2 world, vec2 local) {
    float phase = uTime * _WindSpeed * 0.3 - (world.x + world.y * 0.5) * _WindScale * 0.1;
    float gust = Wave(phase) * 0.7 + Wave(phase * 2.3) * 0.3;
    return world + _WindDirection.xy * gust * _WindStrength * Ramp(local);
}

#pass alpha
vec4 Shade() { return Lit(Recolor(texture(uTexture, vUv)) * vColor * Premultiplied(_Color)); }
