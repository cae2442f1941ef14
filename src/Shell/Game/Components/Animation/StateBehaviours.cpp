/*
 * Gives the states of an animator controller their sounds, events and parameter changes.
 * PointInTimeBehaviour watches for one moment and leaves the effect to Fire, while
 * SetVariableBehaviour holds a parameter's name and value and leaves the moment to its kinds.
 * Events travel through RaiseEvent to the AnimationEventsReceiver on the animator's object, and
 * from there to game code. What a behaviour remembers between hooks lies in its own members.
 * RegisterStateBehaviours has to run before a controller can use any of them.
 */
#include "Shell/Game/Components/Animation/StateBehaviours.h"

#include "Base/Lists.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Components/Animation/AnimationEventsReceiver.h"

namespace Saltwake::Game {
namespace {

/// Fires when the state passes one point of its time: once, or with "loop" in each repetition.
class PointInTimeBehaviour : public StateBehaviour {
public:
    void Describe(Fields& fields) override {
        fields.Optional("normalizedTime", _normalizedTime);
        fields.Optional("loop", _loop);
    }

    // Final, like OnStateUpdate, so that a derived class supplies only Fire and cannot upset the
    // bookkeeping of the last time.
    void OnStateEnter(Animator&, const AnimatorStateInfo&) final { _lastNormalizedTime = BeforeTheStart; }

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) final {
        const float now = state.NormalizedTime;
        // A time that has gone back counts from before the start again: from 0.9 to 0.2, a point
        // at 0.1 is passed once more.
        const float last = now < _lastNormalizedTime ? BeforeTheStart : _lastNormalizedTime;
        // The whole part of the time moves the point into the current repetition: with 0.5 and
        // loop, a step from 1.4 to 1.6 looks for 1.5 and fires.
        const float target = _normalizedTime + (_loop ? std::trunc(now) : 0);
        _lastNormalizedTime = now;
        // Open below and closed above, so a point that falls exactly on one update does not fire
        // again in the next.
        if (last < target && target <= now) Fire(animator, state);
    }

private:
    // Below zero, because the comparison with the last time is strict: a point at 0 would
    // otherwise be missed on the first update.
    static constexpr float BeforeTheStart = -1;

    virtual void Fire(Animator& animator, const AnimatorStateInfo& state) = 0;

    float _normalizedTime = 0;
    bool _loop = false;
    float _lastNormalizedTime = BeforeTheStart;
};

class PlayAudioClipBehaviour final : public PointInTimeBehaviour {
public:
    void Describe(Fields& fields) override {
        fields.Required("clip", _clip);
        fields.Optional("k", _k);
        // The base reads the point and the loop flag; an override that left this call out would
        // lose both.
        PointInTimeBehaviour::Describe(fields);
    }

private:
    void Fire(Animator& animator, const AnimatorStateInfo&) override {
        // Taken at the moment of firing, so the volume suits where the object stands then.
        const Vector2 position = animator.GetSceneObject().Position();
        AudioSourcePool::Instance().Play(_clip, AudioSourcePool::CalcSfxVolumeWithCamera(position, _k));
    }

    Ref<AudioClip> _clip;
    float _k = 1;
};

void DescribeEvent(Fields& fields, AnimationParams& event) {
    fields.Required("eventName", event.EventName);
    fields.Optional("strParam", event.StrValue);
    fields.Optional("floatParam", event.FloatValue);
    fields.Optional("intParam", event.IntValue);
}

/// A figure that is only shown has no receiver.
void RaiseEvent(Animator& animator, AnimationParams event, const AnimatorStateInfo& state) {
    // The parameter is a copy, so the state is filled in without changing the event that the
    // behaviour keeps.
    event.StateInfo = state;
    if (auto* receiver = animator.GetSceneObject().GetComponent<AnimationEventsReceiver>())
        receiver->Call(event);
}

class AnimationEvent final : public PointInTimeBehaviour {
public:
    void Describe(Fields& fields) override {
        DescribeEvent(fields, _event);
        PointInTimeBehaviour::Describe(fields);
    }

private:
    void Fire(Animator& animator, const AnimatorStateInfo& state) override {
        RaiseEvent(animator, _event, state);
    }

    AnimationParams _event;
};

/// Raises an event at intervals, within a stretch of the state's time.
class AnimationEvents final : public StateBehaviour {
public:
    void Describe(Fields& fields) override {
        DescribeEvent(fields, _event);
        fields.Optional("normalizedStartTime", _startTime);
        fields.Optional("normalizedFinishTime", _finishTime);
        fields.Optional("normalizedIntervalTime", _intervalTime);
    }

    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { _previousNormalizedTime = 0; }

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        const float now = state.NormalizedTime;
        // The mark moves on even outside the stretch. Otherwise all the time before the start
        // would count as passed in the first update within it.
        const float passed = now - std::exchange(_previousNormalizedTime, now);
        if (now < _startTime || now > _finishTime) return;
        _elapsedTime += passed;
        if (_elapsedTime < _intervalTime) return;
        // The surplus is dropped and an update raises one event at most. With an interval of 0.25
        // and steps of 0.1, the sum reaches 0.3 on the third step, raises the event and begins
        // again at 0.
        _elapsedTime = 0;
        RaiseEvent(animator, _event, state);
    }

private:
    AnimationParams _event;
    float _startTime = 0;
    float _finishTime = 0;
    float _intervalTime = 0;
    float _elapsedTime = 0;
    float _previousNormalizedTime = 0;
};

/// Sets the animator parameter `varName` to `state`; the kinds below say when.
template <class T>
class SetVariableBehaviour : public StateBehaviour {
public:
    void Describe(Fields& fields) final {
        fields.Required("varName", _varName);
        fields.Optional("state", _state);
    }

protected:
    virtual void SetState(Animator& animator, const AnimatorStateInfo& state) = 0;

    const std::string& VarName() const { return _varName; }
    const T& State() const { return _state; }

private:
    std::string _varName;
    // Value-initialised, so a bool starts as false.
    T _state{};
};

template <class T>
struct SetVariableOnEnter : SetVariableBehaviour<T> {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) final {
        // The base depends on T, so the compiler finds its members only through this.
        this->SetState(animator, state);
    }
};

template <class T>
struct SetVariableOnExit : SetVariableBehaviour<T> {
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) final {
        this->SetState(animator, state);
    }
};

/// Sets the parameter once the state has played through, and on leaving, so that a state that is left
/// early sets it too.
template <class T>
struct SetVariableOnComplete : SetVariableBehaviour<T> {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) final {
        // Holds on every update from 1 onward, so a parameter that something else changes
        // meanwhile is set again until the state is left.
        if (state.NormalizedTime >= 1) this->SetState(animator, state);
    }

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) final {
        // Leaving at 0.4 sets the parameter here for the first time; after a full run it normally
        // holds the value already, and the write is spared.
        if (!CheckVar(animator)) this->SetState(animator, state);
    }

protected:
    /// Whether the parameter already holds the value.
    virtual bool CheckVar(const Animator& animator) const = 0;
};

struct SetBoolOnEnter final : SetVariableOnEnter<bool> {
    void SetState(Animator& animator, const AnimatorStateInfo&) override {
        animator.SetBool(VarName(), State());
    }
};

struct SetBoolOnExit final : SetVariableOnExit<bool> {
    void SetState(Animator& animator, const AnimatorStateInfo&) override {
        animator.SetBool(VarName(), State());
    }
};

struct SetBoolOnComplete final : SetVariableOnComplete<bool> {
    void SetState(Animator& animator, const AnimatorStateInfo&) override {
        animator.SetBool(VarName(), State());
    }
    bool CheckVar(const Animator& animator) const override { return animator.GetBool(VarName()) == State(); }
};

/// After a random time sets one of several flags, on which the controller is to leave the state.
class StateToRandomBoolState final : public StateBehaviour {
public:
    void Describe(Fields& fields) override {
        fields.Required("states", _states);
        fields.Optional("minSwitchTime", _minSwitchTime);
        fields.Optional("maxSwitchTime", _maxSwitchTime);
    }

    void OnStateEnter(Animator&, const AnimatorStateInfo&) override {
        // Negative means that no time was drawn yet. Later entries use the time drawn at the last
        // switch, and a state left too early waits for that same time from zero.
        if (_time < 0) DrawTime();
    }

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        _elapsed += Time::DeltaTime();
        if (_elapsed <= _time) return;
        DrawTime();
        // This class never sets a flag back to false; that is left to others, such as a
        // SetBoolOnExit.
        animator.SetBool(At(_states, UnsavedRandom::Range(0, CountOf(_states))), true);
    }

    void OnStateExit(Animator&, const AnimatorStateInfo&) override { _elapsed = 0; }

private:
    void DrawTime() { _time = UnsavedRandom::Range(_minSwitchTime, _maxSwitchTime); }

    std::vector<std::string> _states;
    float _minSwitchTime = 0;
    float _maxSwitchTime = 0;
    float _elapsed = 0;
    float _time = -1;
};

} // namespace

// The classes are local to this source, so a new behaviour has to be registered here too.
void RegisterStateBehaviours() {
    RegisterStateBehaviour<PlayAudioClipBehaviour>("PlayAudioClipBehaviour");
    RegisterStateBehaviour<AnimationEvent>("AnimationEvent");
    RegisterStateBehaviour<AnimationEvents>("AnimationEvents");
    RegisterStateBehaviour<SetBoolOnEnter>("SetBoolOnEnter");
    RegisterStateBehaviour<SetBoolOnExit>("SetBoolOnExit");
    RegisterStateBehaviour<SetBoolOnComplete>("SetBoolOnComplete");
    RegisterStateBehaviour<StateToRandomBoolState>("StateToRandomBoolState");
}

} // namespace Saltwake::Game
