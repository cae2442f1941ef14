#include "World/Game.World/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.World/Characters/Registration.h"
#include "World/Game.World/InteractiveObjects/Registration.h"
#include "World/Game.World/Level/LevelMarkers.h"
#include "World/Game.World/UI/Hud/HudWidgets.h"
#include "World/Game.World/WorldSection.h"

namespace Saltwake::World {

void RegisterWorldComponents() {
    RegisterComponent<WorldSection>("WorldSection");
    RegisterCharacterComponents();
    RegisterLevelMarkerComponents();
    RegisterInteractiveObjectComponents();
    RegisterHudWidgetComponents();
}

} // namespace Saltwake::World
