/*
 * Registers the location's three components and its encounter button UI in one call. The strings
 * stand apart from the C++ class names, so renaming a class leaves the name it is registered under
 * as it was.
 */
#include "World/Game.WorldLocation/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.WorldLocation/LocationEntrance.h"
#include "World/Game.WorldLocation/WorldLocationSection.h"

namespace Saltwake::WorldLocation {

void RegisterLocationComponents() {
    RegisterComponent<WorldLocationSection>("WorldLocationSection");
    RegisterComponent<LocationToEncounterEntranceComponent>("LocationToEncounterEntranceComponent");
    RegisterComponent<LocationToEncounterInteractiveObject>("LocationToEncounterInteractiveObject");
    RegisterUI<LocationToEncounterInteractiveObjectButtonUI>("Game.WorldLocation");
}

} // namespace Saltwake::WorldLocation
