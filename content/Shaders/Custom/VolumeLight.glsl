// Shafts from the sun or the moon. "_LightMaskTex" shows the light, and dark whatever stands before it.
#include Include/Shafts
#property _Pow float 2
#property _LightMaskTex texture black
#property _LightTex texture black
#property _ShaftsTex texture black

// 0: the light that gets through.
#pass replace
vec4 Shade() {
    float open = Brightness(texture(_LightMaskTex, vUv).rgb);
    return vec4(texture(uTexture, vUv).rgb * pow(max(open, 0.0001), _Pow), 1);
}

// 1: smear it.
#pass replace
vec4 Shade() { return GatherShafts(_RadialBlurRadius); }

// 2: the shafts alone, for tuning.
#pass replace
vec4 Shade() { return vec4(AddShafts(vec3(0), texture(_ShaftsTex, vUv).rgb), 1); }

// 3: lay them over the picture.
#pass replace
vec4 Shade() { return vec4(AddShafts(texture(uTexture, vUv).rgb, texture(_ShaftsTex, vUv).rgb), 1); }
