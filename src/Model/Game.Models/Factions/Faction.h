#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// One of the rewards of a reputation level.
struct QuestBoardReward {
    Ref<IReward> Reward;
    int ReputationLevel = 0;
    /// The reward is due this far above the threshold of its level.
    int ReputationOffset = 0;
};

struct FactionDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// By level, each in the order of the offsets, and on a tie in that of the game data. A reward's place in
    /// its list is saved and sent to the server.
    OrderedMap<int, std::vector<QuestBoardReward>> Rewards;
    /// Where level 1, level 2 and so on begin. The last entry is where the top level ends.
    const std::vector<int> ReputationLevels = Node().GetIntArray("levels");
};

struct FactionDataSource final : DataSourceOf<FactionDescription> {
    using DataSourceOf::DataSourceOf;
};

struct FactionHandlerArgs {
    int NewAmount = 0;
    int OldAmount = 0;
};

struct FactionCategories {
    EventCategoryOf<FactionHandlerArgs> ReputationChanged;
    EventCategory RewardsTook;
    EventCategory RewardTook;
};

/// The player's standing with one party of the world. The level follows the reputation only as rewards are
/// collected; at the top the reputation rolls back instead, so that the last rewards can be earned again.
class Faction final : public ReferentialModelBase<FactionCategories, FactionDescription> {
public:
    static constexpr int RewardsOnLevel = 10;

    Faction(const RawNode& initNode, FactionCategories& categories, FactionDescription& description,
            IContext& context);

    int Reputation() const { return _reputation; }
    void ChangeReputation(int reputation) { SetReputation(_reputation + reputation, true); }
    /// Throws for a negative value. With `call`, a change raises `ReputationChanged`.
    void SetReputation(int reputation, bool call);
    /// Lowers the reputation by the width of the current level, but not below 0.
    void ResetReputationByOneLevel();

    int ReputationLevel() const { return _reputationLevel; }
    bool IsReputationLevelMax() const { return _reputationLevel == TopLevel(); }
    /// Where a level begins; any level above the top gives the end of the top level.
    int GetReputationThreshold(int reputationLevel) const;
    int GetReputationLevel(int reputation) const;

    bool IsRewardReceived(int index) const;
    void ResetRewardsBitMask() { _rewardsReceived.assign(RewardsOnLevel, 0); }
    /// Takes one reward of the current level, due or not: that is for the caller to check.
    void TakeReward(int repLevel, int index);
    /// Takes every reward of the current level that is due, and then rises by at most one level.
    void TakeRewards();

    Json Serialize() override;

private:
    int TopLevel() const;
    void Grant(int index);
    bool AreAllRewardsReceived() const;

    int _reputation = InitNode().GetInt("reputation");
    int _reputationLevel = InitNode().GetInt("rl");
    /// 1 for each reward of the current level that was taken.
    std::vector<int> _rewardsReceived = InitNode().GetIntArray("rr");
};

class FactionCollection final
    : public ReferentialCollectionOf<Faction, FactionCategories, FactionDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
