#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Common/CompareRequirement.h"

namespace Saltwake::Models {

class Faction;

struct FactionReputationRewardResult final : RewardResult {
    FactionReputationRewardResult(std::string type, Models::Faction& faction, int reputation);

    Json Serialize() override;

    Link<Models::Faction> Faction;
    int Reputation;
};

/// Adds "reputation" with a faction. A negative amount fails where it would leave less than none.
class FactionReputationReward final : public Reward {
public:
    static constexpr std::string_view StaticType = "reputation";

    using Reward::Reward;

    int Reputation() const { return _reputation; }
    /// Chosen on first use, and kept.
    Faction& GetFaction();

    Ref<IRewardResult> Calculate() override;
    void OnAward(IRewardResult& result) override;

private:
    int _reputation = Node().GetInt("reputation");
    Link<Faction> _faction;
};

/// At least so much "reputation" with the faction at "path".
class FactionReputationRequirement final : public Requirement {
public:
    static constexpr std::string_view StaticType = "reputation";

    FactionReputationRequirement(const RawNode& node, IContext& context);

    bool Check() override;

private:
    Link<Faction> _faction;
    int _reputation = Node().GetInt("reputation");
};

/// Compares the level of the faction at "path" with "level".
class FactionReputationLevelRequirement final : public CompareRequirement {
public:
    static constexpr std::string_view StaticType = "reputationLevel";

    FactionReputationLevelRequirement(const RawNode& node, IContext& context);

    int ReputationLevel() const { return _reputationLevel; }
    Faction& GetFaction() const { return *_faction; }

    bool Check() override;

private:
    int _reputationLevel = Node().GetInt("level");
    Link<Faction> _faction;
};

} // namespace Saltwake::Models
