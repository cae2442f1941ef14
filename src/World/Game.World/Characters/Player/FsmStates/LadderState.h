#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// On a ladder, which is the argument. The animation stands still whenever the hero does.
class LadderState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Ladder;

    // The animator's flags, which the getting on and off clear when they end.
    static constexpr int LadderOutVar = Strings::StableHash("LadderOut");
    static constexpr int LadderInVar = Strings::StableHash("LadderIn");
    // The animator's states.
    static constexpr int LadderMoveUpState = Strings::StableHash("LadderMoveUp");
    static constexpr int LadderMoveDownState = Strings::StableHash("LadderMoveDown");
    static constexpr int LadderOutState = Strings::StableHash("LadderOut");
    static constexpr int LadderInState = Strings::StableHash("LadderIn");
    /// Getting on from above.
    static constexpr int LadderOutReverseState = Strings::StableHash("LadderOutReverse");
    /// Getting off at the foot.
    static constexpr int LadderInReverseState = Strings::StableHash("LadderInReverse");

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
    void GetOn(int animation);
    void GetOff(int animation);
    void Climb(AxisDeflection direction);

    bool _ladderIn = false;
    bool _ladderOut = false;
    AxisDeflection _last = AxisDeflection::Any;
};

} // namespace Saltwake::World
