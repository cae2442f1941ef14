/*
 * Keeps the player's reputation with a faction in step with a reward table and a list of flags for
 * the current level. Reputation moves through SetReputation, while the level moves only inside
 * TakeReward and TakeRewards. Both pay out through Grant and clear the flags whenever the level
 * rises or the top level starts over, since a flag's index has meaning only within one level.
 */
#include "Model/Game.Models/Factions/Faction.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"

namespace Saltwake::Models {

void FactionDescription::Initialize() {
    for (const RawNode& entry : Node().GetRawNodeArray("rewards")) {
        const int level = entry.GetInt("repLevel");
        Ref<IReward> reward = RewardFactory::Create(entry.GetNode("reward"), GetContext());
        Rewards[level].push_back({std::move(reward), level, entry.GetInt("repOffset")});
    }
    // Sorting waits until all entries are filed, because the final position is the index that
    // Grant and the flags use. Offsets 50, 0, 50 become 0, 50, 50.
    for (auto& [level, rewards] : Rewards) {
        StableSortBy(rewards, [](const QuestBoardReward& reward) { return reward.ReputationOffset; });
    }
}

Faction::Faction(const RawNode& initNode, FactionCategories& categories, FactionDescription& description,
                 IContext& context)
    : ReferentialModelBase(initNode, categories, description, context) {
    if (_rewardsReceived.empty()) ResetRewardsBitMask();
}

void Faction::SetReputation(int reputation, bool call) {
    if (reputation < 0) throw Error("setAmount < 0");
    const int oldReputation = std::exchange(_reputation, reputation);
    if (call && reputation != oldReputation)
        Call(Categories().ReputationChanged, {.NewAmount = reputation, .OldAmount = oldReputation});
}

void Faction::ResetReputationByOneLevel() {
    // With levels {0, 100, 300}, level 2 is 300 - 100 = 200 wide, so a reputation of 350 falls to
    // 150.
    const int width = GetReputationThreshold(_reputationLevel + 1) - GetReputationThreshold(_reputationLevel);
    SetReputation(std::max(0, _reputation - width), true);
}

int Faction::TopLevel() const {
    return CountOf(Description().ReputationLevels) - 1;
}

int Faction::GetReputationThreshold(int reputationLevel) const {
    if (reputationLevel < 1) return 0;
    return At(Description().ReputationLevels, std::min(TopLevel(), reputationLevel - 1));
}

int Faction::GetReputationLevel(int reputation) const {
    int reached = 0;
    // The last entry is an end and not a level of its own: with {0, 100, 300}, 99 is level 1,
    // while 100 and 5000 are both level 2.
    for (int level = 1; level <= TopLevel(); ++level) {
        if (GetReputationThreshold(level) <= reputation) ++reached;
    }
    return reached;
}

bool Faction::IsRewardReceived(int index) const {
    return At(_rewardsReceived, index) == 1;
}

bool Faction::AreAllRewardsReceived() const {
    for (int index = 0; index < RewardsOnLevel; ++index) {
        if (At(_rewardsReceived, index) == 0) return false;
    }
    return true;
}

void Faction::Grant(int index) {
    At(Description().Rewards.At(_reputationLevel), index).Reward->Award();
    At(_rewardsReceived, index) = 1;
}

void Faction::TakeReward(int repLevel, int index) {
    if (IsRewardReceived(index)) throw Error("QuestBoard: Reward already received");
    if (repLevel != _reputationLevel)
        throw Error("QuestBoard: Attempt to receive reward on another reputation level");

    Grant(index);
    if (AreAllRewardsReceived()) {
        // Below the top, taking the last reward raises the level whatever the reputation is.
        if (!IsReputationLevelMax()) ++_reputationLevel;
        else if (GetReputationLevel(_reputation) == _reputationLevel) ResetReputationByOneLevel();
        ResetRewardsBitMask();
    }
    Call(Categories().RewardTook);
}

void Faction::TakeRewards() {
    const std::vector<QuestBoardReward>& rewards = Description().Rewards.At(_reputationLevel);
    const int threshold = GetReputationThreshold(_reputationLevel);
    for (int index = 0; index < CountOf(rewards); ++index) {
        // The reputation is read afresh on each pass, so a reward that adds reputation can make a
        // later one due.
        const bool isDue = _reputation >= threshold + At(rewards, index).ReputationOffset;
        if (isDue && At(_rewardsReceived, index) == 0) Grant(index);
    }

    // Rises one step even if the reputation spans several levels, so that the rewards between can
    // be collected by further calls.
    if (GetReputationLevel(_reputation) > _reputationLevel) {
        ++_reputationLevel;
        ResetRewardsBitMask();
    } else if (IsReputationLevelMax() && _reputation >= GetReputationThreshold(_reputationLevel + 1)) {
        ResetReputationByOneLevel();
        ResetRewardsBitMask();
    }
    Call(Categories().RewardsTook);
}

Json Faction::Serialize() {
    return SerializeUtil::SetArgs({{"reputation", _reputation},
                                   {"rl", _reputationLevel},
                                   {"rr", SerializeUtil::List(_rewardsReceived)}});
}

} // namespace Saltwake::Models
