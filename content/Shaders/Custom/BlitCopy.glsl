#property _Color color 1 1 1 1

#pass replace
vec4 Shade() { return texture(uTexture, vUv) * _Color; }
