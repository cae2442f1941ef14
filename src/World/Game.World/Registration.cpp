#include "World/Game.World/Registration.h"

#include "World/Game.World/Characters/Registration.h"
#include "World/Game.World/Level/LevelMarkers.h"
#include "World/Game.World/WorldSection.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Saltwake::World {

void RegisterWorldComponents() {
    RegisterComponent<WorldSection>("WorldSection");
    RegisterCharacterComponents();
    RegisterLevelMarkerComponents();
}

} // namespace Saltwake::World
