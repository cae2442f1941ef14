#pragma once

#include "Runtime/Futures/Future.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

namespace Saltwake::Zelmo {

class ControlLoopTransit;

/// A future that counts the scaled time of a loop from the moment it runs, and acts in the first pass in
/// which its time is up. A restart that comes first abandons it.
class CountdownFuture : public Future {
public:
    /// No time is counted while it is paused.
    void Pause();
    void Play();

    bool IsStranded() const override;

protected:
    CountdownFuture();

    /// A loop of -1 stands for Loops::Timer.
    void SetTime(float seconds, int timerLoop);

    virtual void OnTimeUp() = 0;
    void OnRun() override;
    void OnComplete() override;

private:
    void Tick();

    Ref<ControlLoopTransit> _transit;
    float _time = 0;
    float _eta = 0;
    int _timerLoop = Loops::Timer;
};

/// Completes after a time; at the earliest in the next pass of its loop, even for a time of 0.
class WaitFuture final : public CountdownFuture {
public:
    explicit WaitFuture(float time = 0, int timerLoop = Loops::Timer) { SetTime(time, timerLoop); }

    /// Sets a kept future up again and returns it.
    Ref<WaitFuture> Initialize(float time, int timerLoop = Loops::Timer);

private:
    void OnTimeUp() override { Complete(false); }
};

/// Runs another future after a time, and completes when that one is done. Cancelling it cancels the other.
class DelayFuture final : public CountdownFuture {
public:
    DelayFuture() = default;
    DelayFuture(float time, Ref<IFuture> future, int timerLoop = Loops::Timer);

    /// Sets a kept future up again and returns it.
    Ref<DelayFuture> Initialize(float time, Ref<IFuture> future, int timerLoop = Loops::Timer);

    bool IsStranded() const override;

private:
    void OnRun() override;
    void OnComplete() override;
    void OnAbandon() override;
    void OnTimeUp() override { _future->Run(); }
    void OnFutureDone() { Complete(false); }

    Ref<IFuture> _future;
};

} // namespace Saltwake::Zelmo
