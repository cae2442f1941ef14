#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Out of the player's control for as long as an effect stuns the hero.
class StunState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Stun;

    StunState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
};

} // namespace Saltwake::World
