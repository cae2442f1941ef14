// The blend of all colour grades, applied on the way to the screen.
#property _Tint color 1 1 1 1
#property _Saturation float 1
#property _Contrast float 1
#property _Vignette float 0

#pass replace
vec4 Shade() {
    vec3 color = texture(uTexture, vUv).rgb * _Tint.rgb;
    color = mix(vec3(Brightness(color)), color, _Saturation);
    color = (color - 0.5) * _Contrast + 0.5;
    vec2 fromCenter = vUv - 0.5;
    return vec4(color * (1.0 - _Vignette * smoothstep(0.08, 0.55, dot(fromCenter, fromCenter))), 1);
}
