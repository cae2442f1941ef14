#include "World/Game.World/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.World/Characters/Registration.h"
#include "World/Game.World/Level/LevelRegistration.h"
#include "World/Game.World/WorldSection.h"

namespace Saltwake::World {

void RegisterWorldComponents() {
    RegisterComponent<WorldSection>("WorldSection");
    RegisterCharacterComponents();
    RegisterLevelComponents();
}

} // namespace Saltwake::World
