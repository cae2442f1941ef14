/*
 * Builds a table of rewards by difficulty from the description's node, and answers look-ups in it.
 * `Initialize` has to run first, since both the look-up and its fallback read that table.
 */
#include "Model/Game.Models/Drops/DropGroupDescription.h"

#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Enemies/Enemy.h"

namespace Saltwake::Models {

void DropGroupDescription::Initialize() {
    // A group without a `difficulty` node files its one reward under 0, so every other difficulty
    // reaches it through the fallback.
    if (!Node().HasKey("difficulty")) {
        _rewards.Set(0, RewardFactory::Create(Node().GetNode("reward"), GetContext()));
        return;
    }
    for (const RawNode& reward : Node().GetNode("difficulty").GetSortedCollection()) {
        // The child's key is the difficulty itself: a child named 2 holds the reward for
        // difficulty 2.
        const int difficulty = Numbers::ParseInt(reward.Key());
        _rewards.Set(difficulty, RewardFactory::Create(reward, GetContext()));
    }
}

IReward& DropGroupDescription::GetReward(int difficulty) const {
    if (const Ref<IReward>* reward = _rewards.Find(difficulty)) return **reward;

    Log::Warning("WARNING difficulty: {0} does not exist. Use difficulty: 0, DG: {1}", difficulty, Key());
    // This relies on an entry for 0, which a `difficulty` node has to list itself.
    return *_rewards.At(0);
}

void DropGroupDescription::CheckDifficultyDebug(int difficulty, const Object* source) const {
    if (DifficultyExists(difficulty)) return;

    if (const auto* breakable = dynamic_cast<const DestructibleObjectDescription*>(source)) {
        Log::Warning("WARNING difficulty: {0} does not exist. DG: {1}, DestructibleObjectDescription {2}",
                     difficulty, Key(), breakable->Key());
    } else if (const auto* enemy = dynamic_cast<const Enemy*>(source)) {
        Log::Warning("WARNING difficulty: {0} does not exist. DG: {1}, Enemy {2}", difficulty, Key(),
                     enemy->Key());
    }
}

} // namespace Saltwake::Models
