#include "World/Game.World/Characters/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.World/Characters/Components/ClimbPointComponent.h"
#include "World/Game.World/Characters/Components/RaycastComponent.h"

namespace Saltwake::World {

void RegisterCharacterComponents() {
    RegisterComponent<ClimbPointComponent>("ClimbPointComponent");
    RegisterComponent<RaycastComponent>("RaycastComponent");
}

} // namespace Saltwake::World
