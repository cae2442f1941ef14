#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// The state of each hero who is not the current one.
class EmptyState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Empty;

    EmptyState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
};

} // namespace Saltwake::World
