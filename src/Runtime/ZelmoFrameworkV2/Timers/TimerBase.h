#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"

namespace Saltwake::Zelmo {

/// Calls a handler every period, from a frame loop. Made by TimerUtil; the loop keeps it alive until it is
/// dropped: by its user, by the owner it is bound to, or by itself after the one call of a once-timer.
class ITimer : public virtual IDroppableObject, public virtual IPlayable {
public:
    using Handler = Delegate<void(ITimer&)>;

    /// Whatever the timer's user wants the handler to find.
    virtual Object* Obj() const = 0;
    virtual void SetObj(Ref<Object> obj) = 0;

    /// Whether a call is made in the pass in which it falls due, or at the start of the next one.
    virtual bool AvailableToCallInCurrentFrame() const = 0;
    virtual void SetAvailableToCallInCurrentFrame(bool available) = 0;

    /// Starts the current period anew.
    virtual void Reset() = 0;
    virtual void Resume() = 0;

    /// Drops the timer when `owner` is dropped. Returns the timer.
    virtual Ref<ITimer> Bind(IDroppableObject* owner) = 0;

    virtual void SetHandler(Handler handler) = 0;
};

/// All of a timer but the measuring of time.
class TimerBase : public ControlLoopBehaviour, public ITimer {
public:
    Object* Obj() const final { return _obj; }
    void SetObj(Ref<Object> obj) final { _obj = std::move(obj); }
    bool AvailableToCallInCurrentFrame() const final { return _availableToCallInCurrentFrame; }
    void SetAvailableToCallInCurrentFrame(bool available) final {
        _availableToCallInCurrentFrame = available;
    }
    void Resume() final { Play(); }
    Ref<ITimer> Bind(IDroppableObject* owner) final;
    void SetHandler(Handler handler) final { _tickAction = std::move(handler); }

    /// Joins the loop and plays. With a period of zero the first call falls due here.
    void SetUp();

    /// Makes one call due now, whatever the period.
    void Tick();

    /// A revived timer runs again, but needs a new handler.
    void SetAlive() final;

protected:
    TimerBase(int loop, float period, bool once);

    int Loop() const { return _loop; }
    float Period() const { return _period; }

    /// Takes note of the time that has passed; first thing in every pass.
    virtual void Measure() = 0;

    /// Takes one period off the measured time, if that much has passed.
    virtual bool ConsumePeriod() = 0;

private:
    void OnDrop() final;
    void Update();
    void Call();

    Handler _tickAction;
    Ref<Object> _obj;
    float _period;
    int _loop;
    bool _once;
    bool _availableToCallInCurrentFrame = true;
    bool _readyToCall = false;
};

} // namespace Saltwake::Zelmo
