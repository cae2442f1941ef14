#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Flinches from a hit. Further hits do not start it over.
class DamageState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Damage;

    DamageState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;

private:
    /// The flag of the clip that plays.
    int _current = 0;
};

} // namespace Saltwake::World
