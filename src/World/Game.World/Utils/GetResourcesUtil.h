#pragma once

#include "World/Game.World/Library.h"

#include <span>
#include <string>
#include <vector>

namespace Saltwake::Models {
class DestructibleObject;
class Enemy;
} // namespace Saltwake::Models

/// The assets that a group of game objects needs, according to their view descriptions.
namespace Saltwake::World::GetResourcesUtil {

using Addresses = std::vector<std::string>;

// For the whole of the game data, in key order. An address that several entries share comes as often.

Addresses GetProjectileResources();
Addresses GetSurfaceResources();
Addresses GetEffectResources();
Addresses GetFullBodyCharactersResources();
Addresses GetItemsSfxResources();

// Each address comes once.

/// The full figures of the heroes in the current party; windows load those of others when they show them.
Addresses GetPartyFullBodyResources();

Addresses GetDestructibleResources(std::span<DestructibleObject* const> objects);
Addresses GetEnemyResources(std::span<Enemy* const> enemies);

} // namespace Saltwake::World::GetResourcesUtil
