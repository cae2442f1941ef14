/*
 * Declares door passages as one shared behaviour and two thin variants. The base enters, waits and
 * leaves by a single animator flag, and each variant supplies just its state name and flag.
 */
#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Walks through a door, out of the player's control, for as long as the clip of `flag` lasts.
class DoorStateBase : public HeroControllerFsmState {
public:
    DoorStateBase(int name, int flag, HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;

private:
    // Set on entry, polled in each tick and cleared on exit, so it both starts the clip and tells
    // when it is over.
    const int _flag;
};

class EnterInState final : public DoorStateBase {
public:
    static constexpr int Name = HeroStateNames::EnterIn;

    EnterInState(HeroController& controller, bool enabled, const RawNode& settings)
        : DoorStateBase(Name, AnimationHash::EnterIn, controller, enabled, settings) {}
};

class EnterOutState final : public DoorStateBase {
public:
    static constexpr int Name = HeroStateNames::EnterOut;

    EnterOutState(HeroController& controller, bool enabled, const RawNode& settings)
        : DoorStateBase(Name, AnimationHash::EnterOut, controller, enabled, settings) {}
};

} // namespace Saltwake::World
