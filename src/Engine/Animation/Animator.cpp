/*
 * Runs a state machine whose states play clips. An advance enters the default state if there is
 * none, takes the transitions that are due, plays, and looks for transitions once more. Enter and
 * Leave move `_visit`, and code that calls out to events or behaviours compares it afterwards, to
 * stop when the state has changed underneath. Together with the version of the parameters it also
 * lets a search be skipped while nothing it read has changed.
 */
#include "Engine/Animation/Animator.h"

#include "Base/Lists.h"
#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Engine/Animation/BoundClip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {
namespace {

/// Ends a chase between states whose conditions all hold.
constexpr int MaxTransitionsInARow = 8;

} // namespace

void Animator::SetController(Ref<AnimatorController> controller) {
    // Leaving comes first, because the exit events and behaviours still need the old state and its
    // clip. `_state`, `_origin` and the keys of both tables point into the old controller, so none
    // of them may stay. Overrides go by name and are kept.
    Leave();
    _controller = std::move(controller);
    _values.assign(Parameters().size(), 0);
    ++_valuesVersion;
    _boundClips.Clear();
    _selected = nullptr;
    _behaviours.Clear();
    _origin = nullptr;
}

void Animator::OverrideClip(std::string_view originalName, Ref<Clip> replacement) {
    _overrides.Set(originalName, std::move(replacement));
    // Makes SelectClip look again, even if the state goes on with the same original.
    _selected = nullptr;
    for (const Clip* original : _boundClips.Keys()) {
        if (original->Name() == originalName) _boundClips.Remove(original);
    }
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    if (!_controller) return {};
    return _controller->Parameters();
}

int Animator::GetInt(AnimatorKey name) const {
    return Numbers::Truncate(Value(name));
}

void Animator::ResetParameters() {
    std::ranges::fill(_values, 0);
    ++_valuesVersion;
}

double Animator::Value(AnimatorKey name) const {
    const size_t* index = _controller ? _controller->FindParameter(name.Hash) : nullptr;
    return index ? _values.at(*index) : 0;
}

void Animator::SetValue(AnimatorKey name, double value) {
    const size_t* index = _controller ? _controller->FindParameter(name.Hash) : nullptr;
    if (!index) return;
    double& slot = _values.at(*index);
    // Setting the same value every frame thus does not cost a new search for transitions.
    if (slot == value) return;
    slot = value;
    ++_valuesVersion;
}

AnimatorStateInfo Animator::CurrentState() const {
    // Before the first advance, the state about to be entered is reported.
    if (!_state) return {_controller ? _controller->DefaultState().NameHash : 0};
    const BoundClip& clip = Playing();
    return {_state->NameHash, static_cast<float>(_time), _state->Speed, clip.GetClip().IsLooping(),
            clip.Length(),    clip.FrameRate()};
}

bool Animator::HasState(AnimatorKey state) const {
    return _controller && _controller->FindState(state.Hash);
}

void Animator::Play(AnimatorKey state, float normalizedTime) {
    if (!HasState(state)) return;
    // With no origin, a state whose "when" already holds may take over again at the next search.
    _origin = nullptr;
    Enter(*_controller->FindState(state.Hash), normalizedTime);
}

void Animator::Advance(float deltaTime) {
    // Tests and raises the flag in one step. Without a controller it is not raised, since nothing
    // would lower it.
    if (!_controller || std::exchange(_isAdvancing, true)) return;
    Log::Guarded([&] {
        if (!_state) Enter(_controller->DefaultState());
        TakeTransitions();
        if (_state) PlayFor(deltaTime);
        // A behaviour may just have cleared the flag that holds its state. Leaving now, rather than
        // on the next advance, lets the game set the flag again in between and get a fresh start.
        TakeTransitions();
    });
    _isAdvancing = false;
}

void Animator::TakeTransitions() {
    if (IsSettled()) return;
    // `_state` can become null on the way, when a behaviour sets another controller.
    for (int i = 0; _state && i < MaxTransitionsInARow; ++i) {
        if (TakeAnyStateTransition() || TakeOwnTransition()) continue;
        // A search that finds nothing would find nothing again, and leave all as it is, until what it
        // reads has changed. Conditions on the time are read afresh each time.
        _settled.reset();
        if (!_controller->WhensReadTime() && !_state->TransitionsReadTime)
            _settled = Settled{_valuesVersion, _visit, Playing().GetClip().IsLooping(), _time >= 1};
        return;
    }
}

// Using up a trigger changes `_values` without a new version, but the Enter that follows moves
// `_visit`, so the change is noticed all the same.
bool Animator::IsSettled() const {
    return _settled && _state && _settled->ValuesVersion == _valuesVersion && _settled->Visit == _visit &&
           _settled->IsLooping == Playing().GetClip().IsLooping() && _settled->IsPastEnd == (_time >= 1);
}

// The order of the states is their priority: the first whose "when" holds ends the search, whether
// it is entered or already under way.
bool Animator::TakeAnyStateTransition() {
    for (const AnimatorState& candidate : _controller->States()) {
        if (candidate.When.Holds(_values, _time)) {
            const bool isTriggered = candidate.When.ConsumeTriggers(_values, _time);
            // Say A's "when" led to A, and A's "to" led on to B. While that "when" holds, A is the
            // origin and B plays on undisturbed. A trigger is a fresh request and enters A again,
            // even if A is the current state.
            const bool isUnderWay = std::exchange(_origin, &candidate) == &candidate || &candidate == _state;
            if (isUnderWay && !isTriggered) return false;
            Enter(candidate);
            return true;
        }
        // Once its condition fails, the origin is forgotten, so that the next time it holds counts
        // as new.
        if (&candidate == _origin) _origin = nullptr;
        // A holding state shuts out those below it until its clip ends. With A, B, C and B at 0.6,
        // A has had its chance above, while C must wait for 1.
        if (&candidate == _state && _state->Holds && _time < 1) return false;
    }
    return false;
}

bool Animator::TakeOwnTransition() {
    if (!_state->Transitions) {
        // A state without transitions of its own falls back to the default one.
        if (_state == &_controller->DefaultState() || !HasRunItsCourse()) return false;
        Enter(_controller->DefaultState());
        return true;
    }
    for (const auto& [target, condition] : *_state->Transitions) {
        if (!condition.Holds(_values, _time)) continue;
        condition.ConsumeTriggers(_values, _time);
        Enter(_controller->States()[target]);
        return true;
    }
    return false;
}

// A state that has no "when" to end it, or whose "when" still holds, stays. One started by a
// trigger plays to its end, which a looping clip does not have. Otherwise a failed condition ends
// the state at once, or at time 1 if it holds.
bool Animator::HasRunItsCourse() const {
    const Condition& when = _state->When;
    if (when.IsNever() || when.Holds(_values, _time)) return false;
    if (when.HasTrigger()) return _time >= 1 && !Playing().GetClip().IsLooping();
    return _time >= 1 || !_state->Holds;
}

void Animator::Enter(const AnimatorState& state, double time) {
    // Keeps `state` alive while Leave calls out. If a behaviour sets another controller there, the
    // state belongs to the old one and must not be entered.
    const Ref<AnimatorController> controller = _controller;
    Leave();
    if (_controller != controller) return;

    if (!state.Behaviours.empty() && !_behaviours.Contains(&state)) {
        for (const AnimatorState::Behaviour& behaviour : state.Behaviours)
            _behaviours[&state].push_back(behaviour.Create());
    }
    _state = &state;
    _time = time;
    _isFirstStep = true;
    // Has to come before the behaviours are told, since the info they get is read from the clip.
    SelectClip();
    Notify(&StateBehaviour::OnStateEnter);
}

void Animator::Leave() {
    // An exit event or behaviour may call Play, which comes back here; the flag keeps the exit
    // from being raised again.
    if (_state && !std::exchange(_isLeaving, true)) {
        _clip->RaiseExitEvents();
        Notify(&StateBehaviour::OnStateExit);
        _isLeaving = false;
    }
    _state = nullptr;
    ++_visit;
}

void Animator::PlayFor(float deltaTime) {
    // Parameters may pick another clip within the same state; its time runs on.
    SelectClip();
    const unsigned visit = _visit;
    const bool isFirstStep = std::exchange(_isFirstStep, false);
    const double from = _time;
    // Time counts in clip lengths: a step of 0.1 at state speed 2 on a clip of length 0.8 adds
    // 0.25. It does not run backwards: a negative state speed only turns the pose around, and a
    // negative animator speed stands still.
    _time += std::max(deltaTime * _speed, 0.0f) * std::abs(_state->Speed) / Playing().Length();

    ShowPose();
    // Writing the pose can deactivate the object, which leaves the state, and an event can call
    // Play. What remains of the step would then belong to a state that is over.
    if (_visit == visit) Playing().RaiseEvents(from, _time, isFirstStep);
    if (_visit == visit) Notify(&StateBehaviour::OnStateUpdate);
}

void Animator::SelectClip() {
    Clip& original = _state->ClipFor(_values);
    // Compares the controller's clip, not its replacement, so an overridden clip takes this short
    // way too.
    if (&original == _selected) return;
    Ref<BoundClip>& bound = _boundClips[&original];
    if (!bound) {
        const Ref<Clip> replacement = _overrides.GetOr(original.Name());
        bound = New<BoundClip>(replacement ? replacement.Get() : &original, GetSceneObject(), _atlas);
    }
    _clip = bound;
    _selected = &original;
}

BoundClip& Animator::Playing() const {
    BoundClip* clip = _clip.Held();
    if (!clip) ThrowNullReference();
    return *clip;
}

void Animator::ShowPose() {
    // Not held by a Ref of its own: an object stays whole for the whole call, whatever lets go of it.
    BoundClip& clip = Playing();
    const bool isBackward = _state->Speed < 0;
    if (_posedClip.Held() != &clip) {
        // The old clip is undone before the new one remembers, or the old pose would be taken for
        // the object's values at rest.
        if (const Ref<BoundClip> previous = std::exchange(_posedClip, _clip)) previous->Restore();
        clip.Remember();
    }
    clip.Pose(_time, isBackward);
}

void Animator::Notify(BehaviourHook hook) {
    if (!_state || _state->Behaviours.empty()) return;
    const std::vector<Ref<StateBehaviour>>* behaviours = _behaviours.Find(_state);
    if (!behaviours) return;
    const unsigned visit = _visit;
    const AnimatorStateInfo info = CurrentState();
    // Walked in place rather than copied each time: only entering a state adds a list and only a new
    // controller drops them, and both leave the state first, which ends the walk before it reads on.
    for (const Ref<StateBehaviour>& behaviour : *behaviours) {
        Log::Guarded([&] { (behaviour.Get()->*hook)(*this, info); });
        if (_visit != visit) return;
    }
}

void Animator::CheckClips(FunctionRef<void(std::string_view)> report) const {
    if (!_controller) return;
    // Bound for the reports alone and let go at once.
    for (const Ref<Clip>& clip : _controller->Clips()) New<BoundClip>(clip, GetSceneObject(), _atlas, report);
}

void Animator::Describe(Fields& fields) {
    fields.Optional("Controller", _controller);
    fields.Optional("Atlas", _atlas);
    fields.Optional("Speed", _speed);
}

void Animator::OnDisable() {
    Animated::OnDisable();
    // If just the component was disabled, the state stays for advancing by hand.
    if (GetSceneObject().IsActiveInHierarchy()) return;
    Leave();
    _origin = nullptr;
}

} // namespace Saltwake::Engine
