#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

#include <functional>

namespace Saltwake::Models {
class ICharacter;
struct SurfaceDescription;
} // namespace Saltwake::Models

/// How a projectile leaves a surface behind. The level's surfaces provide the two kinds when the world's
/// components are registered; until then a projectile leaves none.
namespace Saltwake::World::SurfaceSpawner {

using Factory =
    std::function<void(ICharacter& owner, const SurfaceDescription& description, Vector3 position)>;

/// `fixed` makes a surface that stays where it is put, `onGround` one that spreads along the ground below.
void Register(Factory fixed, Factory onGround);

void SpawnFixed(ICharacter& owner, const SurfaceDescription& description, Vector3 position);
void SpawnOnGround(ICharacter& owner, const SurfaceDescription& description, Vector3 position);

} // namespace Saltwake::World::SurfaceSpawner
