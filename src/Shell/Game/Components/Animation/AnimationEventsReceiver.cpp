/*
 * Finds the animator on its own object at creation and sends it along with each event, as long as
 * somebody listens.
 */
#include "Shell/Game/Components/Animation/AnimationEventsReceiver.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Game {

void AnimationEventsReceiver::Call(const AnimationParams& params) {
    if (!AnimationEvent.IsEmpty()) AnimationEvent(*_animator, params);
}

void AnimationEventsReceiver::OnCreate() {
    _animator = GetSceneObject().GetComponent<Animator>();
}

} // namespace Saltwake::Game
