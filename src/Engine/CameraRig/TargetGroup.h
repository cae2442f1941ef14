#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <vector>

namespace Saltwake::Engine {

/// Several objects to keep in view. A virtual camera that follows the group's object looks at the
/// middle of them all.
class TargetGroup final : public Component {
public:
    struct Member {
        Weak<SceneObject> Target;
        /// A member that weighs less than the heaviest counts as that much nearer to the others.
        float Weight = 1;
        /// The room to leave around it.
        float Radius = 0;

        void Describe(Fields& fields);
    };

    std::vector<Member> Members;

    /// The area that the members take up; nothing when none of them exists and has weight.
    std::optional<Bounds> Area() const;

    void Describe(Fields& fields) override;
};

} // namespace Saltwake::Engine
