#include "World/Game.World/Registration.h"

#include "World/Game.World/Characters/Registration.h"
#include "World/Game.World/Level/LevelMarkers.h"

namespace Saltwake::World {

void RegisterWorldComponents() {
    RegisterCharacterComponents();
    RegisterLevelMarkerComponents();
}

} // namespace Saltwake::World
