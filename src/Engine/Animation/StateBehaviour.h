#pragma once

#include "Base/Object.h"

#include <string_view>

namespace Saltwake::Engine {

class Animator;
class Fields;

/// An animator's state at one moment.
struct AnimatorStateInfo {
    /// Animator::Hash of the state's name.
    int NameHash = 0;
    /// Passes played: it grows from 0, also in a state that plays backward, and goes on beyond 1.
    float NormalizedTime = 0;
    /// The state's own speed; negative when it plays backward.
    float Speed = 1;
    bool IsLooping = false;
    /// Of the clip, in seconds at speed 1.
    float ClipLength = 0;
    float FrameRate = 0;
};

/// Code that a controller attaches to a state. Each animator has its own instance, which keeps its
/// members from one visit of the state to the next. A failure in a hook is logged.
class StateBehaviour : public Object {
public:
    /// Declares the fields that the controller sets.
    virtual void Describe(Fields&) {}

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// On every advance of the animator, after the pose is set.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

using StateBehaviourFactory = Ref<StateBehaviour> (*)();

/// Lets controllers use a behaviour under `name`, which starts with a capital. Safe to repeat.
void RegisterStateBehaviour(std::string_view name, StateBehaviourFactory factory);

template <std::derived_from<StateBehaviour> T>
void RegisterStateBehaviour(std::string_view name) {
    RegisterStateBehaviour(name, []() -> Ref<StateBehaviour> { return New<T>(); });
}

/// Throws KeyNotFoundError for a name that is not registered.
Ref<StateBehaviour> CreateStateBehaviour(std::string_view name);

} // namespace Saltwake::Engine
