#pragma once

#include "Base/Strings.h"
#include "Engine/Animation/AnimationModule.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/StateBehaviour.h"

namespace Saltwake::Engine {

class BoundClip;

/// The name of a parameter or a state: the text itself, or its Animator::Hash.
struct AnimatorKey {
    constexpr AnimatorKey(int hash) : Hash(hash) {}
    template <std::convertible_to<std::string_view> Name>
    constexpr AnimatorKey(const Name& name) : Hash(Strings::StableHash(name)) {}

    int Hash;
};

/// Runs a controller's state machine on its object, with the frames of one skin.
///
/// The engine advances an enabled animator; a disabled one keeps its state and may be advanced by
/// hand. Deactivating the object of an enabled one starts it over, with its parameters as they are.
class Animator final : public Animated {
public:
    static constexpr int Hash(std::string_view name) { return Strings::StableHash(name); }

    const Ref<AnimatorController>& Controller() const { return _controller; }
    /// Starts over, with all parameters at rest.
    void SetController(Ref<AnimatorController> controller);
    /// The skin: where the clips find their frames.
    const Ref<SpriteAtlas>& Atlas() const { return _atlas; }
    /// Plays another clip wherever the controller has one of this name; none ends that.
    void OverrideClip(std::string_view originalName, Ref<Clip> replacement);

    /// Multiplies the speed of every state; 0 freezes.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // A name that the controller does not declare reads as false or 0, and setting it does nothing.
    std::span<const AnimatorParameter> Parameters() const;
    bool GetBool(AnimatorKey name) const { return Value(name) != 0; }
    float GetFloat(AnimatorKey name) const { return static_cast<float>(Value(name)); }
    int GetInt(AnimatorKey name) const;
    void SetBool(AnimatorKey name, bool value) { SetValue(name, value); }
    void SetFloat(AnimatorKey name, float value) { SetValue(name, value); }
    void SetInt(AnimatorKey name, int value) { SetValue(name, value); }
    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorKey name) { SetValue(name, 1); }
    /// Sets every parameter to false or 0.
    void ResetParameters();

    AnimatorStateInfo CurrentState() const;
    bool HasState(AnimatorKey state) const;
    /// Enters the state now, also when it is the current one. An unknown state is ignored.
    void Play(AnimatorKey state, float normalizedTime = 0);

    /// Takes the transitions that are due, then plays. So advancing by 0 shows the state that the
    /// parameters ask for. Does nothing when called from one of its own events or behaviours.
    void Advance(float deltaTime) override;

    void CheckClips(FunctionRef<void(std::string_view)> report) const override;
    void Describe(Fields& fields) override;
    void OnLoaded() override { SetController(_controller); }
    void OnDisable() override;

private:
    using BehaviourHook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    double Value(AnimatorKey name) const;
    void SetValue(AnimatorKey name, double value);

    void TakeTransitions();
    /// Whether a search for transitions would find none, as the last one did.
    bool IsSettled() const;
    bool TakeAnyStateTransition();
    bool TakeOwnTransition();
    bool HasRunItsCourse() const;
    void Enter(const AnimatorState& state, double time = 0);
    void Leave();

    void PlayFor(float deltaTime);
    void SelectClip();
    /// `_clip`, which only New makes, without asking its lifetime whether it is there.
    BoundClip& Playing() const;
    void ShowPose();
    void Notify(BehaviourHook hook);

    // What an advance reads lies together, ahead of the tables that only a change of state or clip looks in.
    Ref<AnimatorController> _controller;
    Ref<SpriteAtlas> _atlas;
    float _speed = 1;

    std::vector<double> _values;
    /// Moves whenever a parameter takes another value.
    uint64_t _valuesVersion = 0;

    const AnimatorState* _state = nullptr;
    /// The state whose "when" led here, perhaps by way of "to". It does not pull back while it holds.
    const AnimatorState* _origin = nullptr;
    Ref<BoundClip> _clip;
    /// The clip whose tracks were last written, and will be undone when another is.
    Ref<BoundClip> _posedClip;
    double _time = 0;
    /// The controller's clip that `_clip` was bound for; null once the bound clips are let go.
    const Clip* _selected = nullptr;
    /// Tells the caller of a callback that the callback has changed the state.
    unsigned _visit = 0;
    /// What the last search that found no transition read, when nothing else can change its outcome: the
    /// parameters, the state, whether the clip loops and which side of its end the time is.
    struct Settled {
        uint64_t ValuesVersion;
        unsigned Visit;
        bool IsLooping;
        bool IsPastEnd;
    };
    std::optional<Settled> _settled;
    bool _isFirstStep = false;
    bool _isAdvancing = false;
    bool _isLeaving = false;

    OrderedMap<std::string, Ref<Clip>> _overrides;
    /// By the controller's clip; made when first played.
    OrderedMap<const Clip*, Ref<BoundClip>> _boundClips;
    /// By state; made when first entered.
    OrderedMap<const AnimatorState*, std::vector<Ref<StateBehaviour>>> _behaviours;
};

} // namespace Saltwake::Engine
