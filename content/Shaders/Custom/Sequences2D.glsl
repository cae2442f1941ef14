// Shafts of light out of the bright parts of a comic.
#include Include/Shafts
#property _Pow float 2
#property _WhiteLevel float 0.5
#property _ShaftsTex texture black

// 0: keep what is bright.
#pass replace
vec4 Shade() {
    float bright = smoothstep(_WhiteLevel, 1.0, Brightness(texture(uTexture, vUv).rgb));
    return vec4(vec3(pow(max(bright, 0.0001), _Pow)), 1);
}

// 1: smear it. Here the radius is the length of one sample's step.
#pass replace
vec4 Shade() { return GatherShafts(_RadialBlurRadius * _RadialBlurSamples); }

// 2: lay the shafts over the picture.
#pass replace
vec4 Shade() { return vec4(AddShafts(texture(uTexture, vUv).rgb, texture(_ShaftsTex, vUv).rgb), 1); }
