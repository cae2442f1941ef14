#pragma once

#include "World/Game.WorldShip/Deck/ShipBuildingModeBase.h"

#include <string>

namespace Saltwake::WorldShip {

class NewShipBuildingView;

/// Placing one building that the new-building window chose. It starts locked, while the window is open;
/// `BuildStart` puts the building at the bottom of the deck's middle, the player drags it, and `BuildApprove`
/// builds it there, or puts it back from store. Leaving without approval builds nothing and pays nothing.
class ShipNewBuildingMode final : public ShipBuildingModeBase {
public:
    ShipNewBuildingMode(HeroPartyView& party, ShipBuildingViews& buildings);

    void Exit() override;
    void Enter() override;
    void Tick(float deltaTime) override;

    void BuildStart(std::string_view buildingKey);
    void BuildApprove();
    /// The locale key of why the building cannot be placed where it stands now (in the way, a requirement
    /// not met, a price not afforded), or "" when `BuildApprove` would place it.
    std::string RefusalKey() const;

    NewShipBuildingView* NewBuilding() const { return _newBuilding.Get(); }
    bool IsLocked() const { return _lock; }

private:
    Ref<NewShipBuildingView> _newBuilding;
    Ref<HeroPartyView> _party;
    bool _lock = false;
};

} // namespace Saltwake::WorldShip
