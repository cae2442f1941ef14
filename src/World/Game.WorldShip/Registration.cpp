#include "World/Game.WorldShip/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.WorldShip/AlphaBackgroundComponent.h"
#include "World/Game.WorldShip/Buildings/Registration.h"
#include "World/Game.WorldShip/Chart/Registration.h"
#include "World/Game.WorldShip/ShipModes.h"
#include "World/Game.WorldShip/ShipSceneComponents.h"
#include "World/Game.WorldShip/ShipTravelingService.h"
#include "World/Game.WorldShip/WorldShipSection.h"

namespace Saltwake::WorldShip {

void RegisterShipComponents() {
    RegisterComponent<WorldShipSection>("WorldShipSection");
    RegisterComponent<ShipTravelingSoundComponent>("ShipTravelingSoundComponent");
    RegisterComponent<AlphaBackgroundComponent>("AlphaBackgroundComponent");
    RegisterComponent<ShipPartComponent>("ShipPartComponent");
    RegisterComponent<BoatMechanismComponent>("BoatMechanismComponent");
    RegisterComponent<ShipWheelRotatorComponent>("ShipWheelRotatorComponent");
    RegisterComponent<ShipGradeRootComponent>("ShipGradeRootComponent");
    RegisterComponent<EnterEditModeInteractiveObject>("EnterEditModeInteractiveObject");
    RegisterComponent<EnterMapModeInteractiveObject>("EnterMapModeInteractiveObject");
    RegisterComponent<EnterWarpMapModeInteractiveObject>("EnterWarpMapModeInteractiveObject");

    RegisterUI<EnterEditModeInteractiveObjectButtonUI, EnterMapModeInteractiveObjectButtonUI,
               EnterWarpMapModeInteractiveObjectButtonUI>("Game.WorldShip");
    RegisterShipRoomWindows();
    RegisterChart();
}

} // namespace Saltwake::WorldShip
