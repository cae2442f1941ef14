/*
 * Counts a loop's delta time through a transit that joins the loop in OnRun, and acts when the set
 * time is reached. WaitFuture then completes at once. DelayFuture runs its other future instead,
 * and completes through a listener on it.
 */
#include "Runtime/ZelmoFrameworkV2/LoopFutures/WaitFuture.h"

#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"

#include <utility>

namespace Saltwake::Zelmo {

CountdownFuture::CountdownFuture() : _transit(New<ControlLoopTransit>()) {}

void CountdownFuture::Pause() {
    _transit->Pause();
}

void CountdownFuture::Play() {
    _transit->Play();
}

bool CountdownFuture::IsStranded() const {
    return _transit->IsStranded();
}

void CountdownFuture::SetTime(float seconds, int timerLoop) {
    _time = seconds;
    _timerLoop = timerLoop == -1 ? Loops::Timer : timerLoop;
}

void CountdownFuture::OnRun() {
    // A start listener may have ended it, and then nothing would take it off the loop again.
    if (HasEnded()) return;
    _eta = 0;
    _transit->LoopOn(_timerLoop, {this, &CountdownFuture::Tick});
    _transit->Play();
}

void CountdownFuture::OnComplete() {
    _transit->LoopOff(_timerLoop);
}

void CountdownFuture::Tick() {
    _eta += LTime::DeltaTime();
    // With a time of 1 and passes of 0.4, the sums are 0.4, 0.8 and 1.2, so the third pass acts.
    if (_time <= _eta) {
        // Leaves first, so that no later pass calls OnTimeUp again while a DelayFuture still
        // waits.
        _transit->LoopOff(_timerLoop);
        OnTimeUp();
    }
}

Ref<WaitFuture> WaitFuture::Initialize(float time, int timerLoop) {
    SetTime(time, timerLoop);
    return this;
}

DelayFuture::DelayFuture(float time, Ref<IFuture> future, int timerLoop) {
    Initialize(time, std::move(future), timerLoop);
}

Ref<DelayFuture> DelayFuture::Initialize(float time, Ref<IFuture> future, int timerLoop) {
    SetTime(time, timerLoop);
    _future = std::move(future);
    return this;
}

bool DelayFuture::IsStranded() const {
    // Once the time is up the countdown has left its loop, and only the other future can still be
    // stranded.
    return CountdownFuture::IsStranded() || (_future && _future->IsStranded());
}

void DelayFuture::OnRun() {
    if (HasEnded()) return;
    _future->AddListener(FutureCompletionState::Done, {this, &DelayFuture::OnFutureDone});
    CountdownFuture::OnRun();
}

void DelayFuture::OnComplete() {
    CountdownFuture::OnComplete();
    const Ref<IFuture> future = std::exchange(_future, nullptr);
    if (!future) return;
    // Comes before the cancel, so that the other future cannot call back into this one.
    future->RemoveListener({this, &DelayFuture::OnFutureDone});
    if (IsCancelled()) future->CancelUnlessPromise();
}

void DelayFuture::OnAbandon() {
    if (_future) _future->RemoveListener({this, &DelayFuture::OnFutureDone});
}

} // namespace Saltwake::Zelmo
