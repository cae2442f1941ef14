// Marks the pixels that a mask covers.
#property _Cutoff float 0.5

#pass replace
vec4 Shade() {
    if (Texel().a < _Cutoff) discard;
    return vec4(0);
}
