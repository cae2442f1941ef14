#pragma once

#include "Baker/Figures/Animation.h"
#include "Baker/Figures/Geometry.h"

namespace Saltwake::Baker {

/// A tree of bones that turns a pose into joints. The origin is on the ground below the figure.
class Skeleton {
public:
    /// `proportions` moves bones within their parents, for a figure of another build.
    Skeleton(const JsonObject& bones, const JsonObject& proportions);

    size_t IndexOf(std::string_view bone) const;

    /// The bone, its first child, and so on to the end of the limb.
    std::vector<size_t> LimbFrom(size_t bone) const;

    /// A joint for each bone.
    std::vector<Joint> Solve(const Pose& pose) const;

private:
    /// What the numbers of a bone's channel mean.
    enum class Control {
        /// [angle, x, y], relative to its rest within its parent.
        Turn,
        /// [direction from the shoulder, reach from 0 to 1, own angle]. The elbow bends backward.
        Hand,
        /// [x, y from its height at rest, own angle]. The knee bends forward.
        Foot,
    };

    struct Bone {
        std::string Name;
        size_t Parent = 0;
        glm::vec2 Offset{};
        float RestHeight = 0;
        Control Kind = Control::Turn;
    };

    void AddBone(const std::string& name, const JsonObject& description, const JsonValue* offset);
    void Reach(std::vector<Joint>& joints, size_t end, const std::vector<float>& values) const;

    /// Parents come before their children. The first bone is the root.
    std::vector<Bone> _bones;
};

} // namespace Saltwake::Baker
