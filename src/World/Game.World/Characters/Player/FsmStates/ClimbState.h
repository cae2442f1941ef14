#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Pulls the hero up a ledge, or up through a platform. The argument is the `CornerComponent`. The clip's
/// root motion does the moving, and the player has no control meanwhile.
class ClimbState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Climb;

    ClimbState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;

private:
    void HangFromCorner();

    Weak<CornerComponent> _corner;
    /// The flag of the clip that plays.
    int _flag = 0;
    bool _sound = false;
};

} // namespace Saltwake::World
