/*
 * Waits by polling. Two futures check in passes of Loops::Update, while the third asks its
 * condition once when run and then from a repeating timer. In all three, Check calls Complete as
 * soon as it finds what it waits for.
 */
#include "Shell/Game/Futures/WaitFutures.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"

namespace Saltwake::Game {

void WaitSceneFuture::OnRun() {
    LoopOn(Loops::Update, {this, &WaitSceneFuture::Check});
    Play();
}

void WaitSceneFuture::Check() {
    if (Scenes::IsLoaded(_sceneName)) Complete();
}

WaitAnimationFinishFuture::WaitAnimationFinishFuture(Weak<ClipPlayer> animation, std::string animationName)
    : _animation(std::move(animation)), _animationName(std::move(animationName)) {}

void WaitAnimationFinishFuture::OnRun() {
    LoopOn(Loops::Update, {this, &WaitAnimationFinishFuture::Check});
    Play();
}

void WaitAnimationFinishFuture::Check() {
    if (!_animation || !_animation->IsPlaying()) Complete();
}

WaitConditionFuture::WaitConditionFuture(Delegate<bool()> condition, float checkInterval)
    : _condition(std::move(condition)), _checkInterval(checkInterval) {}

// The answer is that of the timer, so before the timer exists and after it is dropped this is
// false.
bool WaitConditionFuture::IsStranded() const {
    const auto* behaviour = As<LoopBehaviour>(_waitTimer);
    return behaviour && behaviour->IsStranded();
}

void WaitConditionFuture::OnRun() {
    if (HasEnded()) return;
    Check();
    // Check may have completed the future, and OnComplete has then already run; a timer made now
    // would have nobody to drop it.
    if (HasEnded()) return;
    _waitTimer = TimerUtil::Create(Loops::Update, _checkInterval,
                                   ITimer::Handler::Weakly(this, &WaitConditionFuture::Check), /*once=*/false,
                                   /*callInCurrentFrame=*/false);
}

void WaitConditionFuture::OnComplete() {
    // There is no timer if the condition held at the first check. The member is emptied before
    // Drop, so nothing reached from there finds the old timer.
    if (const Ref<ITimer> timer = std::exchange(_waitTimer, nullptr)) timer->Drop();
}

void WaitConditionFuture::OnAbandon() {
    _waitTimer = nullptr;
    _condition = nullptr;
}

void WaitConditionFuture::Check() {
    if (_condition()) Complete();
}

} // namespace Saltwake::Game
