#include "World/Game.World/Projectiles/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/Projectiles/ProjectileView.h"

namespace Saltwake::World {

void RegisterProjectileComponents() {
    RegisterComponent<IgnoreHitProjectileComponent>("IgnoreHitProjectileComponent");
    RegisterComponent<ItemEmitterComponent>("ItemEmitterComponent");
    RegisterComponent<ProjectileSfxComponent>("ProjectileSfxComponent");
}

} // namespace Saltwake::World
