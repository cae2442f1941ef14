/*
 * Runs a timer's life in its loop. SetUp joins the loop, and each pass then goes through Update,
 * which measures the time and makes the calls that are due. The subclass supplies the clock
 * through Measure and ConsumePeriod, while Tick either calls at once or leaves the call to the
 * next pass in `_readyToCall`.
 */
#include "Runtime/ZelmoFrameworkV2/Timers/TimerBase.h"

#include "Runtime/Futures/Future.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Saltwake::Zelmo {
namespace {

/// Stands for a timer among the futures bound to an owner: whichever of the two ends first ends the other.
class TimerDropFuture final : public Future {
public:
    explicit TimerDropFuture(TimerBase& timer) : _timer(&timer) {}

    bool IsStranded() const override { return _timer && _timer->IsStranded(); }

private:
    void OnRun() override {
        if (_timer->Alive()) {
            _timer->Dropped.Add({this, &TimerDropFuture::Cancel});
        } else {
            // A timer that is no longer alive has its drop behind it, so the future ends now
            // instead of waiting for `Dropped`.
            Cancel();
        }
    }

    void OnComplete() override {
        if (_timer) _timer->Drop();
    }

    Weak<TimerBase> _timer;
};

bool IsZero(float period) {
    return std::abs(period) < 8 * std::numeric_limits<float>::denorm_min();
}

} // namespace

TimerBase::TimerBase(int loop, float period, bool once) : _period(period), _loop(loop), _once(once) {}

Ref<ITimer> TimerBase::Bind(IDroppableObject* owner) {
    FutureExtension::Bind(New<TimerDropFuture>(*this)->Run(), owner);
    return this;
}

void TimerBase::SetUp() {
    if (!Alive()) return;
    Reset();
    if (IsZero(_period)) Tick();
    // A once-timer with a period of zero may have made its call and dropped itself in Tick, and
    // then must not join the loop.
    if (Alive()) {
        LoopOn(_loop, {this, &TimerBase::Update}, /*callNow=*/true);
        Play();
    }
}

void TimerBase::Tick() {
    if (_availableToCallInCurrentFrame) {
        Call();
    } else {
        _readyToCall = true;
    }
}

void TimerBase::SetAlive() {
    if (!Alive()) {
        // Comes first, because SetUp does nothing for a timer that is not alive.
        ControlLoopBehaviour::SetAlive();
        SetUp();
    }
}

void TimerBase::OnDrop() {
    _readyToCall = false;
    _tickAction = {};
    ControlLoopBehaviour::OnDrop();
}

void TimerBase::Update() {
    Measure();
    // The flag is cleared before the call, so a deferred Tick made by the handler is kept for the
    // next pass.
    if (std::exchange(_readyToCall, false)) Call();
    if (Alive() && ConsumePeriod()) Tick();
}

void TimerBase::Call() {
    if (_tickAction) _tickAction(*this);
    if (_once) Drop();
}

} // namespace Saltwake::Zelmo
