/*
 * Creates enemies and destructible objects from a choice, turns drop groups into drop items, and
 * runs upkeep over a level's enemies. Both spawn functions test for an empty entry before they add
 * a child, so an empty pick leaves no model behind. The returned pointers refer to children that
 * were added to an instance collection.
 */
#include "Model/Game.Models/Levels/LevelPopulation.h"

#include "Model/BLFrameworkV3/Essentials.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Drops/DropGroupDescription.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/MapPoints/DifficultyUtil.h"

namespace Saltwake::Models {

Enemy* LevelPopulation::SpawnEnemy(IPathChoice& choice, const std::string& spawnPointKey) {
    EnemyInstanceCollection& enemies = *choice.GetModel<EnemyInstanceCollection>();
    if (enemies.Description().Empty) return nullptr;

    Enemy& enemy = enemies.AddChild();
    enemy.SetSpawnPointKey(spawnPointKey);
    return &enemy;
}

DestructibleObject* LevelPopulation::SpawnObject(IPathChoice& choice, const std::string& spawnPointKey) {
    const DestructibleObjectDescription& description =
        *choice.GetDescription<DestructibleObjectDescription>();
    if (description.IsEmpty) return nullptr;

    // This choice yields a description, so the collection that will hold the new object is looked
    // up by the description's path.
    auto& objects =
        PathUtil::GetModel<DestructibleObjectInstanceCollection>(choice.GetContext(), description.GetPath());
    DestructibleObject& object = objects.AddChild();
    object.SetSpawnPointKey(spawnPointKey);
    return &object;
}

std::vector<Ref<DropItem>> LevelPopulation::AwardDropGroup(const std::string& dropGroupPath, Object& source,
                                                           IContext& context) {
    const int difficulty = DifficultyUtil::GetDifficulty(context);
    DropGroupDescription& group = *PathUtil::GetDescription<DropGroupDescription>(context, dropGroupPath);
    group.CheckDifficultyDebug(difficulty, &source);

    std::vector<Ref<DropItem>> drops;
    // The whole reward is awarded, but only results that carry a drop item enter the list; it is
    // empty when there are none.
    for (const auto& result : RewardUtil::Filter<DropItemRewardResult>(*group.GetReward(difficulty).Award()))
        drops.push_back(result->DropItem);
    return drops;
}

void LevelPopulation::TickLiving(const std::vector<Link<Enemy>>& enemies, int64_t unixTime) {
    // By index, because what a tick sets off may clear the level.
    for (size_t i = 0; i < enemies.size(); ++i) {
        // The size is read again on each pass: if the tick of enemy 1 out of 5 clears the list,
        // the loop ends at index 2. Death is tested just before each tick, so an enemy killed by
        // an earlier tick in this pass is skipped.
        if (!enemies[i]->IsDead()) enemies[i]->Tick(unixTime);
    }
}

void LevelPopulation::RemoveTemporaryEffects(const std::vector<Link<Enemy>>& enemies) {
    // Dead enemies are included, unlike in TickLiving.
    for (const auto& enemy : enemies) enemy->EffectCalculators().RemoveAllTemporaryEffects(true);
}

} // namespace Saltwake::Models
