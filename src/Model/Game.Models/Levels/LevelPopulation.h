#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/Game.Models/Library.h"

#include <string>
#include <vector>

namespace Saltwake::Models {

class DestructibleObject;
class DropItem;
class Enemy;

/// What encounters and locations do alike to fill a level, and to loot it.
namespace LevelPopulation {

// Each asks the choice once, and gives null when that picks an entry marked as empty.
Enemy* SpawnEnemy(IPathChoice& choice, const std::string& spawnPointKey);
DestructibleObject* SpawnObject(IPathChoice& choice, const std::string& spawnPointKey);

/// Awards one drop group for the current difficulty, and gives the drops that it made. `source` is the
/// enemy, or the object's description, that a warning about the group names.
std::vector<Ref<DropItem>> AwardDropGroup(const std::string& dropGroupPath, Object& source,
                                          IContext& context);

void TickLiving(const std::vector<Link<Enemy>>& enemies, int64_t unixTime);
/// Buffs included.
void RemoveTemporaryEffects(const std::vector<Link<Enemy>>& enemies);

/// Destroys the models in order, and empties the list.
template <class TModels>
void DestroyAll(TModels& models) {
    for (const auto& model : std::exchange(models, {})) model->Destroy();
}

} // namespace LevelPopulation

} // namespace Saltwake::Models
