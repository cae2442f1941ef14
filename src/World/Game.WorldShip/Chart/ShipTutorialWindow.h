#pragma once

#include "Base/Signal.h"
#include "World/Game.WorldShip/Library.h"

#include <string_view>

namespace Saltwake::Game {
class UIObjectBase;
}

namespace Saltwake::WorldShip {

/// A window of the ship that the tutorial leads through: it names itself, and gives the events of the
/// buttons that the tutorial follows ("BuildButtonClicked", "AddButtonClicked", ...), each raised with the
/// window. The building, boiler and cabin windows implement it as the map window does.
class IShipTutorialWindow {
public:
    virtual ~IShipTutorialWindow() = default;
    /// The window's class name: "ShipBuildingWindowUI", "CabinWindowUI", "ShipMapWindowUI", "BoilerWindowUI".
    virtual std::string_view TutorialWindowName() const = 0;
    /// Null for an event that the window does not have.
    virtual Signal<UIObjectBase&>* TutorialClick(std::string_view name) = 0;
};

} // namespace Saltwake::WorldShip
