// What bursts from a figure as effects land on it: blood, the flashes of blows, bubbles, glints. The vertices
// carry the turn of colour and "_Glow", so that drops of every colour and the flashes among them share their
// draw calls and keep their order: a drop (0) covers and is lit, a flash (1) adds its light, unlit and unturned.
#lit
#include Include/Hsv
#property _Color color 1 1 1 1
#tint _Color
#property _Glow float 0
#carry _HUE _Saturation _Value _Glow

#pass alpha
vec4 Shade() {
    vec4 texel = texture(uTexture, vUv);
    if (_Glow >= 1.0) return vec4((texel * vColor * Premultiplied(_Color)).rgb, 0.0);
    return Lit(Recolor(texel) * vColor * Premultiplied(_Color));
}
