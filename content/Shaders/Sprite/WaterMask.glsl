// A veil of water over whatever is under the surface.
#include Include/Swell

#pass alpha
vec4 Shade() {
    float depth = DepthBelowSwell(vWorld.x, (1.0 - vLocal.y) * dFdy(vWorld.y) / dFdy(vLocal.y));
    return Texel() * vec4(_Color.rgb, 1) * smoothstep(0.0, 0.025, depth);
}
