// Fills the whole target with "_Color", replacing what was there: the fog of a map that nobody has seen.
#property _Color color 0 0 0 0

#pass replace
vec4 Shade() { return _Color; }
