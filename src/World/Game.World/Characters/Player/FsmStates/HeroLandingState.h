#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

class DestructibleFloorComponent;

/// The ground pound: a fast fall that breaks weak floors, and harms, stuns and throws back the enemies around
/// the place where it ends.
class HeroLandingState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::HeroLanding;

    /// A global event, for the HUD's notice.
    static inline const std::string HeroLandingNotAvailable = GEvent::GetUniqueCategory();

    /// How far above the floor the landing begins.
    static constexpr float Distance = 3;
    // Entries of "effects".
    static constexpr std::string_view HeroLandingDamage = "heroLandingDamage";
    static constexpr std::string_view HeroLandingImpulse = "heroLandingImpulse";
    static constexpr std::string_view HeroLandingStun = "heroLandingStun";

    HeroLandingState(HeroController& controller, bool enabled, const RawNode& settings);

    void TryToEnableState() override;
    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;

private:
    void ApproachFloor();
    void BreakFloor();
    void Damage();

    bool _landing = false;
    bool _impact = false;
    /// The weak floor below, found once the pound is near it.
    Weak<DestructibleFloorComponent> _current;
    bool _floorSought = false;
};

} // namespace Saltwake::World
