#pragma once

#include "Runtime/JsonRawNode/RawNode.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/Player/HeroViewMapping.h"
#include "World/Game.World/Characters/_Base/AnimationHash.h"

namespace Saltwake::World {

class WorldLevelData;

/// One thing that a hero can be doing. Each controller has one of every state, for as long as it lives.
///
/// A state never calls another: it asks the machine with `SetState`, which may refuse. It waits for an
/// animation by setting a flag that the animator clears. Overrides of `EnterState` and `ExitState` call the
/// base last.
class HeroControllerFsmState : public SimpleFsmStateBase {
public:
    /// A global event, raised by every check of stamina that fails.
    static inline const std::string NotEnoughStamina = GEvent::GetUniqueCategory();

    // Settings that name an effect for the hero.
    static constexpr std::string_view EnterEffect = "enterEffect";
    static constexpr std::string_view ExitEffect = "exitEffect";

    // Bits of the machine's mask.
    /// The controller does not slow the hero down.
    static constexpr int StopDecreaseSpeedFlag = 1;
    /// The hero keeps its upward speed although it still stands on the ground.
    static constexpr int JumpFlag = 2;

    /// Whether the hero's description lists the state.
    const bool EnabledByDefault;
    /// Whether the controller may leave it for a fall.
    bool CanEnterToFalling = false;
    bool AutoTryToEnableState = true;

    HeroControllerFsmState(int stateNameHash, HeroController& controller, bool enabled,
                           const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    /// Offers the move input, then a buffered jump, then the tick, for as long as the state stays current.
    void Tick() final;

    /// Decides `Enabled`, before each request for this state.
    virtual void TryToEnableState();
    virtual void OnTick() {}
    /// In every tick while a press is buffered.
    virtual void ProcessJumpButton() {}
    virtual void CancelSlide() {}
    virtual void PerformSlide() {}
    virtual void CancelAttack() {}
    virtual void PerformAttack() {}
    virtual void CancelPowerAttack() {}
    virtual void PerformPowerAttack() {}
    /// In every tick while the move input is held.
    virtual void PerformMovement() {}
    virtual void CancelMovement() {}

    float UseStaminaCost() const { return _useStaminaCost; }
    /// For each second.
    float ChannellingStaminaCost() const { return _channelStaminaCost; }

protected:
    HeroController& Controller() const { return *_controller; }
    HeroViewMapping& View() const { return _controller->View(); }
    Animator& GetAnimator() const { return View().GetAnimator(); }
    const RawNode& Settings() const { return _settings; }
    WorldLevelData& LevelData() const { return *_levelData; }
    bool IsCurrent() const { return GetFsm().IsCurrent(this); }
    bool IsHeroDead() const;
    /// Fades the hero's body out: at 0 it is whole, at 1 gone.
    void Dissolve(float t) const { View().SetFade(1 - Math::Clamp01(t)); }
    /// To the hero's character view, for its effects and sounds.
    void SendMessage(std::string_view message, Object* argument = nullptr) const;

    float GetStamina() const;
    bool HasStaminaForUse() const { return HasStaminaForUse(_useStaminaCost); }
    bool HasStaminaForUse(float staminaCheck) const;
    bool HasStaminaForChanneling(float deltaTime) const;
    void ConsumeStamina(float amount) const;
    /// Whether the hero has the state of its own, or from an effect of this source.
    bool IsGranted(std::string_view source) const;
    /// The same, and raises a global event when it has not.
    bool IsGranted(std::string_view source, std::string_view refusalEvent) const;

    void SetVal(int hash, bool value) const { View().SetAnimatorVar(hash, value); }
    void SetVal(int hash, float value) const { View().SetAnimatorVar(hash, value); }
    bool GetVal(int hash) const { return View().GetAnimatorVar(hash); }
    void SetTrigger(int hash) const { View().SetAnimatorTrigger(hash); }
    /// How far the animation is through its current pass, from 0 to 1.
    float CycleTime() const;
    /// True once in each pass of the animation, when it has come to `time`. `hasPassed` keeps track of that.
    bool Passes(float time, bool& hasPassed) const;

    /// Switches every other group of hit colliders off.
    void UseHitColliders(int hitColliderGroupIdx) const;
    void SetProbesActive(int raycastGroupIdx, bool active) const;
    /// Accelerates the way that the input points; false when it does not point sideways.
    bool Steer(float maxSpeed) const;

    // Requests for other states. Each tells whether it was granted.
    bool SetState(int name, Object* argument = nullptr) const;
    /// With one of `JumpState`'s modes.
    bool EnterJump(int mode) const;
    /// Without the animation of crouching down.
    bool EnterCrouched() const;
    bool EnterRunOrIdle() const;
    bool EnterSlideOrBlock() const;
    bool EnterGroundAttack() const;
    bool EnterAirAttack() const;
    /// If the input points up, and there is one.
    bool EnterLadderAbove() const;
    bool EnterClimbingWall() const;
    /// If the hero stands on a platform with a ladder under it.
    bool EnterLadderBelow() const;

private:
    void ApplyEffect(std::string_view settingsKey) const;

    const Weak<HeroController> _controller;
    const Weak<WorldLevelData> _levelData;
    const RawNode _settings;
    const float _useStaminaCost;
    const float _channelStaminaCost;
};

} // namespace Saltwake::World
