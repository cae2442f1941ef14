/*
 * Looks up the emitter's projectile by path on the first call and keeps the pointer, so that later
 * calls skip the look-up.
 */
#include "Model/Game.Models/Projectiles/EmitterDescription.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"

namespace Saltwake::Models {

ProjectileDescription& EmitterDescription::GetProjectileDescription() const {
    if (!_projectile)
        _projectile = PathUtil::GetDescription<ProjectileDescription>(GetContext(), ProjectilePath);
    return Deref(_projectile);
}

} // namespace Saltwake::Models
