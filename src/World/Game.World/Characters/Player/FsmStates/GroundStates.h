#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// What standing and running have in common: nearly every other state starts from them.
class GroundStateBase : public HeroControllerFsmState {
public:
    GroundStateBase(int name, HeroController& controller, bool enabled, const RawNode& settings);

    void ProcessJumpButton() override;
    void PerformSlide() override;
    void PerformAttack() override;
    void PerformPowerAttack() override;

protected:
    /// Follows an input that points up or down; false when that leads nowhere.
    bool ClimbOrCrouch();
    /// Asks for no ground under the hero, so that a jump pressed just past an edge still counts.
    bool TakeBufferedJump();
};

class IdleState final : public GroundStateBase {
public:
    static constexpr int Name = HeroStateNames::Idle;

    IdleState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void PerformMovement() override;
};

/// Runs, and comes to a stop shortly after the input has.
class RunState final : public GroundStateBase {
public:
    static constexpr int Name = HeroStateNames::Run;
    static constexpr std::string_view CreateStepEffect = "CreateStepEffect";

    RunState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void PerformMovement() override;

private:
    void SetStopping(bool isStopping);
    bool IsDirectionChanged() const;
    void SoundStep(float footfall, bool& hasSounded);

    /// The seconds since the input last pointed sideways.
    float _counter = 0;
    bool _startRunEnd = false;
    bool _step1 = false;
    bool _step2 = false;
};

} // namespace Saltwake::World
