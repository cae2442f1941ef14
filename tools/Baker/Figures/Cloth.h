#pragma once

#include "Baker/Figures/Animation.h"
#include "Baker/Figures/Geometry.h"

namespace Saltwake::Baker {

/// Something that trails from a bone: a coat tail, a sash, a plume, a braid. It is a chain of
/// springs, so every animation gets its follow-through without anybody keying it.
struct Cloth {
    static constexpr int StepsPerFrame = 6;

    /// Where it is fastened and where it ends, as drawn in the bone's space.
    glm::vec2 Root{};
    glm::vec2 Tip{};
    /// 0 hangs and blows freely; 1 keeps the drawn direction and only lags behind the bone.
    float Stiffness = 0;

    /// Its spine in each frame. `anchors` is the bone's joint at each step of the animation.
    std::vector<Spine> Simulate(const std::vector<Joint>& anchors, const Animation& animation) const;

    /// Where a point of the drawing lies when the cloth follows `spine`.
    glm::vec2 Lay(glm::vec2 point, const Spine& spine) const;
};

} // namespace Saltwake::Baker
