/*
 * Lets game data test a trigger's state and change it. TriggerRequirement compares the flags of
 * the trigger at its path with the wanted state. SetTriggerStateReward works in two steps:
 * Calculate records the trigger and the state's name in a result that can be saved, and OnAward
 * later turns that name into a call on the trigger.
 */
#include "Model/Game.Models/Triggers/TriggerRules.h"

#include "Model/Game.Models/Triggers/Trigger.h"

namespace Saltwake::Models {

namespace {

// "!Failed" gives Failed here, while _not separately records the mark. A run of marks counts as a
// single negation.
TriggerStates ParseWithoutNegation(std::string_view state) {
    while (state.starts_with('!')) state.remove_prefix(1);
    return ParseEnum<TriggerStates>(state);
}

} // namespace

TriggerRequirement::TriggerRequirement(const RawNode& node, IContext& context)
    : Requirement(node, context), _state(ParseWithoutNegation(node.GetString("state"))) {}

Trigger& TriggerRequirement::GetTrigger() {
    // Looked up once and then kept for later checks.
    if (!_trigger) _trigger = &PathUtil::GetModel<Trigger>(GetContext(), _path);
    return *_trigger;
}

bool TriggerRequirement::Check() {
    const Trigger& trigger = GetTrigger();
    switch (_state) {
    case TriggerStates::Enabled: return trigger.Enabled() != _not;
    // Comparing with _not flips the answer when it is set. For a trigger that completed without
    // success, "!Completed" gives false != true, so the requirement is met, just as it is before
    // any completion.
    case TriggerStates::Completed: return (trigger.Completed() && trigger.Successful()) != _not;
    case TriggerStates::Failed: return (trigger.Completed() && !trigger.Successful()) != _not;
    case TriggerStates::Activated: return trigger.Activated() != _not;
    }
    return false;
}

SetTriggerStateRewardResult::SetTriggerStateRewardResult(std::string type, Models::Trigger& trigger,
                                                         std::string state)
    : RewardResult(std::move(type)), Trigger(&trigger), State(std::move(state)) {}

// Reads back the "path" and "state" that Serialize writes, so the keys must stay the same in both.
// The class name is qualified because the member Trigger hides it in this scope.
SetTriggerStateRewardResult::SetTriggerStateRewardResult(const RawNode& node, IContext& context)
    : RewardResult(node), Trigger(&PathUtil::GetModel<Models::Trigger>(context, node.GetString("path"))),
      State(node.GetString("state")) {}

Json SetTriggerStateRewardResult::Serialize() {
    return SerializeUtil::SetArgs(
        {{"type", Type()}, {"path", Trigger->Description().GetPath()}, {"state", State}});
}

SetTriggerStateReward::SetTriggerStateReward(const RawNode& node, IContext& context) : Reward(node, context) {
    // A choice or a random path draws, so it waits for the calculation; a plain path is checked now.
    if (node.HasKey("choice") || node.HasKey("random") || !node.HasKey("path")) return;
    const std::string path = node.GetString("path");
    // A wrong path thus shows when the description is built, not when a player earns the reward.
    if (!PathUtil::FindDescription(context, path))
        throw KeyNotFoundError(
            fmt::format("SetTriggerStateReward::SetTriggerStateReward/No trigger {}", path));
}

Trigger& SetTriggerStateReward::GetTrigger() {
    // The model is kept, so where a choice or random path is drawn, later calls on this reward
    // stay with the first pick.
    if (!_trigger) _trigger = &RewardUtil::GetModel<Trigger>(Node(), GetContext());
    return *_trigger;
}

Ref<IRewardResult> SetTriggerStateReward::Calculate() {
    // Nothing changes on the trigger yet; the result merely names what OnAward is to do.
    return New<SetTriggerStateRewardResult>(Type(), GetTrigger(), EnumName(_state));
}

void SetTriggerStateReward::OnAward(IRewardResult& result) {
    const auto& change = CastTo<SetTriggerStateRewardResult>(result);
    // The state is taken from the result's text, not from _state. The calls keep the trigger's own
    // conditions: Complete needs the goal met, Fail an activated trigger, Activate an enabled one.
    switch (ParseEnum<TriggerStates>(change.State, NameMatch::Exact)) {
    case TriggerStates::Enabled: return GetTrigger().Enable();
    case TriggerStates::Completed: return change.Trigger->Complete();
    case TriggerStates::Failed: return change.Trigger->Fail();
    case TriggerStates::Activated: return change.Trigger->Activate();
    }
}

} // namespace Saltwake::Models
