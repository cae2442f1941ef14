#include "Shell/Game/UI/AnimationComponentUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/Fields.h"
#include "Shell/Game/Futures/WaitFutures.h"

namespace Saltwake::Game {

Routine AnimationComponentUI::Play(Ref<Clip> clip) {
    _animation->Play(*clip);
    co_yield New<WaitAnimationFinishFuture>(_animation, "")->Run();
}

void AnimationComponentUI::PrepareShowAnimation() {
    PoseShowAt(0);
}

void AnimationComponentUI::SkipShowAnimation() {
    _animation->Stop();
    PoseShowAt(1);
}

void AnimationComponentUI::SkipHideAnimation() {
    // A show's clip may switch the canvas on as it plays.
    _animation->Stop();
}

void AnimationComponentUI::PoseShowAt(float normalizedTime) {
    if (_animation->IsPlaying()) return;
    // On an inactive object a clip may still be waiting for its activation.
    _animation->Stop();
    _animation->AddClip(_showAnimation);
    _animation->Sample(_showAnimation->Name(), normalizedTime);
}

void AnimationComponentUI::Describe(Fields& fields) {
    fields.Required("ShowAnimation", _showAnimation);
    fields.Required("HideAnimation", _hideAnimation);
    fields.Required("Animation", _animation);
}

} // namespace Saltwake::Game
