#pragma once

#include "Shell/Game/Futures/Tweens/TweenFuture.h"

namespace Saltwake::Game {

/// Takes the start value, the end value and the progress.
template <class T>
using InterpolateAction = Delegate<void(T, T, float)>;

/// Hands its progress to a callback in each tick, ending with exactly 1. Cancelling it calls nothing.
template <class T>
class InterpolateFuture final : public TweenFuture {
public:
    InterpolateFuture(T startValue, T endValue, float time, InterpolateAction<T> method,
                      int loop = DefaultLoop)
        : TweenFuture(time, loop), _startValue(std::move(startValue)), _endValue(std::move(endValue)),
          _method(std::move(method)) {}

private:
    void OnRun() override { StartTicking(); }
    void Apply(float t) override { _method(_startValue, _endValue, t); }
    void OnTimeUp() override {
        Apply(1);
        Complete();
    }
    // The callback mostly holds an object that holds this future.
    void OnComplete() override { _method = nullptr; }
    void OnAbandon() override { _method = nullptr; }

    T _startValue;
    T _endValue;
    InterpolateAction<T> _method;
};

} // namespace Saltwake::Game
