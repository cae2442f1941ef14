/*
 * Follows one faction's events for two tasks: one adds up gains in a counter of its own, the other
 * tests the faction's present level again after rewards are taken.
 */
#include "Model/Game.Models/Associations/FactionAssociations.h"

namespace Saltwake::Models {

void AddReputationAssociation::Connect() {
    Watch(*_faction, _faction->Categories().ReputationChanged, &AddReputationAssociation::OnChange);
}

// The server holds the same counter, so both the order here and the gain on a fall have to stay as they are.
void AddReputationAssociation::OnChange(const FactionHandlerArgs& args) {
    if (IsCompleted()) return;
    CallChanged();
    // The counter stops at the goal: at 90 of 100, a gain of 25 gives 100.
    _reputation = std::min(GetDescription().Reputation, _reputation + GetGain(args));
    CompleteIfFulfilled();
}

int AddReputationAssociation::GetGain(const FactionHandlerArgs& args) const {
    if (args.NewAmount >= args.OldAmount) return args.NewAmount - args.OldAmount;
    const int level = _faction->ReputationLevel();
    return _faction->GetReputationThreshold(level + 1) + _faction->GetReputationThreshold(level) -
           args.NewAmount - args.OldAmount;
}

void AddReputationAssociation::Renew() {
    _reputation = 0;
    // Clears the completed flag; while that is set, `OnChange` ignores every event.
    Association::Renew();
}

Json AddReputationAssociation::Serialize() {
    return SerializeUtil::SetArgs(Association::Serialize(), {{"r", _reputation}});
}

void ReputationLevelAssociation::Connect() {
    Watch(*_faction, _faction->Categories().RewardTook, &ReputationLevelAssociation::CompleteIfFulfilled);
    Watch(*_faction, _faction->Categories().RewardsTook, &ReputationLevelAssociation::CompleteIfFulfilled);
    // The level may have been reached before the task was activated, and then no event need
    // follow.
    CompleteIfFulfilled();
}

} // namespace Saltwake::Models
