#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Skids when a run is reversed. The hero faces the old way until it is over, or is cut short by a button.
class RunTurnState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::RunTurn;

    RunTurnState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformSlide() override;
    void PerformAttack() override;
    void PerformPowerAttack() override;

private:
    void SetNewDirection();
    bool IsEnabled(int state) const;

    float _prevMovingX = 0;
};

} // namespace Saltwake::World
