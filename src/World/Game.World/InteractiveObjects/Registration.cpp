/*
 * Ties interactive component classes to name strings, and the button classes to the "Game.World"
 * UI group, all in one function.
 */
#include "World/Game.World/InteractiveObjects/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/InteractiveObjects/BuildingDoorInteractiveObject.h"
#include "World/Game.World/InteractiveObjects/DialogInteractiveObject.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectsUI.h"
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"
#include "World/Game.World/InteractiveObjects/PortalInteractiveObject.h"
#include "World/Game.World/InteractiveObjects/QuestMarkerInteractiveObjects.h"
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"

namespace Saltwake::World {

void RegisterInteractiveObjectComponents() {
    RegisterComponent<BoatMapPointInteractiveObject>("BoatMapPointInteractiveObject");
    RegisterComponent<BuildingDoorInteractiveObject>("BuildingDoorInteractiveObject");
    RegisterComponent<DialogInteractiveObject>("DialogInteractiveObject");
    RegisterComponent<MapPointInteractiveObject>("MapPointInteractiveObject");
    RegisterComponent<PortalInteractiveObject>("PortalInteractiveObject");
    RegisterComponent<UiWindowInteractiveObject>("UiWindowInteractiveObject");
    // The two concrete markers are registered, but not their base MarkerInteractiveObject, which
    // holds what they share.
    RegisterComponent<QuestBoardInteractiveObject>("QuestBoardInteractiveObject");
    RegisterComponent<QuestMarkerInteractiveObject>("QuestMarkerInteractiveObject");

    // The quest board has no button in this list, since the marker family's CreateButton returns
    // null and the board does not override it. The portal, quest and window buttons each carry a
    // static Prefab that names their UI prefab.
    RegisterUI<InteractiveObjectsUI, BoatPointInteractiveObjectButtonUI,
               BuildingEnterDoorInteractiveObjectButtonUI, BuildingExitDoorInteractiveObjectButtonUI,
               DialogInteractiveObjectButtonUI, EnterMapPointInteractiveObjectButtonUI,
               PortalInteractiveObjectButtonUI, UiWindowInteractiveObjectButtonUI,
               QuestMarkerInteractiveObjectButtonUI>("Game.World");
}

} // namespace Saltwake::World
