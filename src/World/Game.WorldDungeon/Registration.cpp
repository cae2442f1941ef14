/*
 * Ties the name "WorldDungeonSection" to its component type in the engine's scene component
 * registry.
 */
#include "World/Game.WorldDungeon/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.WorldDungeon/WorldDungeonSection.h"

namespace Saltwake::WorldDungeon {

void RegisterDungeonComponents() {
    RegisterComponent<WorldDungeonSection>("WorldDungeonSection");
}

} // namespace Saltwake::WorldDungeon
