#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Falls and dissolves, and then asks the party for a living hero. It ends when the hero is switched out.
class DeathState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Death;

    static constexpr float DissolveTime = 1;

    DeathState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;

private:
    /// The flag of the clip that plays.
    int _current = 0;
    float _counter = 0;
};

} // namespace Saltwake::World
