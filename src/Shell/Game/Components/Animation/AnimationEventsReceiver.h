#pragma once

#include "Base/Signal.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// An event of an animator's state, with the values that the controller gives it.
struct AnimationParams {
    std::string EventName;
    std::string StrValue;
    float FloatValue = 0;
    int IntValue = 0;
    AnimatorStateInfo StateInfo;
};

/// Passes the events of the animator on its object on to game code.
class AnimationEventsReceiver final : public Component {
public:
    Signal<Animator&, const AnimationParams&> AnimationEvent;

    void Call(const AnimationParams& params);

    void OnCreate() override;
    void OnDestroy() override { AnimationEvent.Clear(); }

private:
    Weak<Animator> _animator;
};

} // namespace Saltwake::Game
