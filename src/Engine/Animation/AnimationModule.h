#pragma once

#include "Base/FunctionRef.h"
#include "Engine/Module.h"
#include "Engine/Scene/Component.h"

namespace Saltwake::Engine {

/// A component that the engine advances by the frame time while it is enabled: after all updates,
/// so it sees what they asked of it, and before all late updates, so they see its outcome.
class Animated : public Component {
public:
    virtual void Advance(float deltaTime) = 0;
    /// Reports what its clips would miss when they play. For the content checker.
    virtual void CheckClips(FunctionRef<void(std::string_view)>) const {}

    void OnEnable() override;
    void OnDisable() override;
};

/// Advances the enabled animators, clip players and spline followers.
class AnimationModule final : public ModuleOf<AnimationModule> {
public:
    explicit AnimationModule(const ApplicationSettings&);

    void OnAnimate() override;

private:
    friend class Animated;

    std::vector<Animated*> _running;
    /// The members of the pass under way.
    std::vector<Animated*> _pass;
};

} // namespace Saltwake::Engine
