/*
 * Connects factions to the reward and requirement rules. A reward first calculates a result that
 * names the faction and the amount, and changes the reputation only when that result is awarded;
 * the requirements look up their faction on construction and just read it.
 */
#include "Model/Game.Models/Factions/FactionRules.h"

#include "Model/Game.Models/Factions/Faction.h"

namespace Saltwake::Models {

FactionReputationRewardResult::FactionReputationRewardResult(std::string type, Models::Faction& faction,
                                                             int reputation)
    : RewardResult(std::move(type)), Faction(&faction), Reputation(reputation) {}

Json FactionReputationRewardResult::Serialize() {
    return SerializeUtil::SetArgs(
        {{"type", Type()}, {"path", Faction->Description().GetPath()}, {"reputation", Reputation}});
}

Faction& FactionReputationReward::GetFaction() {
    if (!_faction) _faction = &RewardUtil::GetModel<Faction>(Node(), GetContext());
    return *_faction;
}

Ref<IRewardResult> FactionReputationReward::Calculate() {
    return New<FactionReputationRewardResult>(Type(), GetFaction(), _reputation);
}

void FactionReputationReward::OnAward(IRewardResult& result) {
    const auto& gain = CastTo<FactionReputationRewardResult>(result);
    // Goes through ChangeReputation, so the change raises its event. With 30 held, a gain of -50
    // throws and the 30 stays.
    gain.Faction->ChangeReputation(gain.Reputation);
}

FactionReputationRequirement::FactionReputationRequirement(const RawNode& node, IContext& context)
    : Requirement(node, context), _faction(&PathUtil::GetModel<Faction>(context, node.GetString("path"))) {}

bool FactionReputationRequirement::Check() {
    return _faction->Reputation() >= _reputation;
}

FactionReputationLevelRequirement::FactionReputationLevelRequirement(const RawNode& node, IContext& context)
    : CompareRequirement(node, context),
      _faction(&PathUtil::GetModel<Faction>(context, node.GetString("path"))) {}

bool FactionReputationLevelRequirement::Check() {
    // Uses the stored level, which rises only as rewards are collected; reputation beyond the next
    // threshold is not enough by itself.
    return CompareEquality(_faction->ReputationLevel(), _reputationLevel);
}

} // namespace Saltwake::Models
