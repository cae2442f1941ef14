// Draws into the light map, whose alpha holds the shadow of the light being drawn.

// A lamp. vUv has length 1 at its rim; vLocal is (falloff intensity, share of the radius at full strength).
#pass light
vec4 Shade() {
    float outward = clamp((length(vUv) - vLocal.y) / max(1.0 - vLocal.y, 0.001), 0.0, 1.0);
    float broad = 1.0 - smoothstep(0.0, 1.0, outward);
    float tight = broad * broad * broad * (1.0 - outward);
    return vec4(vColor.rgb * mix(broad, tight, vLocal.x), 0);
}

// A shadow. vUv.x / vUv.y runs from 0 to 1 across a penumbra, at any distance from its tip.
#pass shadow
vec4 Shade() {
    return vec4(0, 0, 0, vColor.a * (1.0 - smoothstep(0.0, 1.0, vUv.x / max(vUv.y, 0.0001))));
}

// Smooths the steps that the edges of shadows leave in so small a texture.
#pass replace
vec4 Shade() {
    vec2 rising = uTextureSize.zw * 0.7;
    vec2 falling = vec2(rising.x, -rising.y);
    return (texture(uTexture, vUv + rising) + texture(uTexture, vUv - rising) +
            texture(uTexture, vUv + falling) + texture(uTexture, vUv - falling)) * 0.25;
}
