#pragma once

#include "Runtime/ZelmoFrameworkV2/LoopFutures/FutureBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Loops/LoopTime.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// The base of the futures that change a value over a time, counted in the time of a frame loop. A tween does
/// nothing until it is run. It does not hold its target, and runs to its end without one that was destroyed.
class TweenFuture : public FutureBehaviour {
public:
    /// Stands for the Update loop.
    static constexpr int DefaultLoop = -1;

    float ElapsedTime() const { return _elapsed; }

protected:
    TweenFuture(float time, int loop);

    float Duration() const { return _time; }
    /// Starts counting from zero. `callNow` asks for a first tick in the pass that is under way.
    void StartTicking(bool callNow = false);

    /// A tick with the progress still below 1.
    virtual void Apply(float t) = 0;
    /// The tick that reaches 1.
    virtual void OnTimeUp() { Complete(); }
    virtual float DeltaTime() const { return _loopTime->DeltaTime(); }

private:
    void Tick();

    float _time;
    int _loop;
    Ref<ILoopTime> _loopTime;
    float _elapsed = 0;
};

} // namespace Saltwake::Game
