/*
 * Registers the boiler progress component and the window types, then fills three factories of the
 * shared ShipLinks. Whoever calls a factory gets a new window as a plain UIObjectBase and needs no
 * knowledge of its concrete type.
 */
#include "World/Game.WorldShip/Buildings/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.WorldShip/Boiler/BoilerView.h"
#include "World/Game.WorldShip/Boiler/BoilerWindowUI.h"
#include "World/Game.WorldShip/Buildings/BuildingPanels.h"
#include "World/Game.WorldShip/Buildings/ShipBuildingWindowUI.h"
#include "World/Game.WorldShip/Cabin/AddWorkerUI.h"
#include "World/Game.WorldShip/Cabin/CabinWindowUI.h"
#include "World/Game.WorldShip/Cabin/JobItemUI.h"
#include "World/Game.WorldShip/ShipLinks.h"

namespace Saltwake::WorldShip {

void RegisterShipRoomWindows() {
    RegisterComponent<ShipBoilerProgressComponent>("ShipBoilerProgressComponent");
    RegisterUI<ShipBuildingWindowUI, InfoBuildingUI, UpgradeBuildingUI, ParameterValueUI, BoilerWindowUI,
               CabinWindowUI, JobItemUI, AddWorkerUI>("Game.WorldShip");

    ShipLinks& links = ShipLinks::Instance();
    // The factory captures nothing and takes the ship view as an argument, so it is not tied to
    // one particular ship.
    links.BuildingWindow = [](ShipView& shipView) {
        return Ref<UIObjectBase>(New<ShipBuildingWindowUI>(shipView));
    };
    links.BoilerWindow = [] { return Ref<UIObjectBase>(New<BoilerWindowUI>()); };
    links.CabinWindow = [] { return Ref<UIObjectBase>(New<CabinWindowUI>()); };
}

} // namespace Saltwake::WorldShip
