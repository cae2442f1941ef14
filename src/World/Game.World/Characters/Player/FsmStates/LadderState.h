#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// On a ladder, which is the argument. The animation stands still whenever the hero does.
class LadderState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Ladder;

    LadderState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformMovement() override;
    void CancelMovement() override;

private:
    bool IsTheSameLadder(const LadderComponent* check) const;
    void SetHolding(bool isHolding);
    void GetOn(std::string_view animation);
    void GetOff(std::string_view animation);
    void Climb(AxisDeflection direction);

    bool _ladderIn = false;
    bool _ladderOut = false;
    AxisDeflection _last = AxisDeflection::Any;
};

} // namespace Saltwake::World
