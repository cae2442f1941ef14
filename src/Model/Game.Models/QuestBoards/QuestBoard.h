#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Common/WeightedKey.h"

namespace Saltwake::Models {

class Association;
class Faction;
class Trigger;
class TriggerCollection;

struct QuestBoardDescription final : DescriptionBase {
    QuestBoardDescription(const RawNode& node, IContext& context);

    void Initialize() override;

    /// For each reputation level, the keys of the triggers that may be offered.
    std::vector<std::vector<WeightedKey>> Triggers;
    /// How many quests are offered at most.
    const int Generate = Node().GetInt("generate", 4);
    /// The key, not the path, of the stream that draws them.
    const std::string Random = Node().GetString("random", "questBoard");
    const std::string FactionKey = Node().GetString("faction");
    /// How long an offer stands before it can be refreshed.
    const int64_t TimeMs = Node().GetLong("timeMs");
    /// For any use of the board.
    Ref<IRequirement> Requirement;
};

struct QuestBoardDataSource final : DataSourceOf<QuestBoardDescription> {
    using DataSourceOf::DataSourceOf;
};

struct QuestBoardCategories {
    EventCategory Generated;
    EventCategory RewardsTook;
};

/// The few quests that a faction offers at a time. They are ordinary triggers, which the board renews so that
/// they can be done again.
class QuestBoard final : public ReferentialModelBase<QuestBoardCategories, QuestBoardDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    /// On offer, in the order of the draw. Completed ones stay until the next refresh.
    const std::vector<Link<Trigger>>& Triggers() const { return _offered; }
    /// When they were drawn, in unix milliseconds.
    int64_t Ts() const { return _ts; }
    Faction& GetFaction() const { return *_faction; }

    bool CheckRefresh() const;
    /// Hands in the finished quests, abandons the unfinished ones and draws anew. Throws, and changes
    /// nothing, unless `CheckRefresh` passes.
    void GenerateQuests();
    /// Draws from the list of the faction's level. Only the random stream changes.
    std::vector<Ref<Trigger>> GetTriggers();
    /// Whether the player can still do such a task.
    bool CheckSpecificAssociations(Association& association) const;
    /// Collects the faction's due rewards, and then hands in the finished quests.
    void TakeRewards();

    Json Serialize() override;

private:
    void OnInitialize() override;
    void RequireOpen() const;
    bool IsPeriodOver() const;
    OrderedMap<Ref<Trigger>, int> GetCandidates() const;

    std::vector<Link<Trigger>> _offered;
    int64_t _ts = InitNode().GetLong("ts");
    Link<Faction> _faction;
    Link<TriggerCollection> _triggers;
};

class QuestBoardCollection final
    : public ReferentialCollectionOf<QuestBoard, QuestBoardCategories, QuestBoardDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;

    /// Fills the empty boards that can be refreshed. Runs at the start and on entering any map point.
    void Generate();

private:
    void OnInitialize() override;
};

} // namespace Saltwake::Models
