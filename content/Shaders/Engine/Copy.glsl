#pass replace
vec4 Shade() { return texture(uTexture, vUv); }
