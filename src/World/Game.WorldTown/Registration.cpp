/*
 * Registers the town section under its name, so that it can be looked up by it.
 */
#include "World/Game.WorldTown/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.WorldTown/WorldTownSection.h"

namespace Saltwake::WorldTown {

void RegisterTownComponents() {
    RegisterComponent<WorldTownSection>("WorldTownSection");
}

} // namespace Saltwake::WorldTown
