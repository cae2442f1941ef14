/*
 * Builds a composite's children from its description, listens to their completions while it is
 * activated, and hands them in before itself. A child's Completed event reaches OnTriggerComplete,
 * where the concrete kind decides whether to fail, go on or call CompleteIfAutomatic. Dismissing,
 * renewing and destroying are passed down the tree, which TriggerUtil can flatten into a list.
 */
#include "Model/Game.Models/Triggers/CompositeTrigger.h"

namespace Saltwake::Models {

void CompositeTrigger::OnInitialize() {
    Trigger::OnInitialize();
    // An automatic trigger whose association lacks this makes Trigger::OnAssocComplete throw. The
    // base call above has to come first, as it creates the association.
    GetAssociation().SetAvailableAutoCompletion(true);

    const auto dataSource = New<TriggerDataSource>(Description().Node().GetNode(TriggersKey), GetContext());
    // Over no children all_of is true, so an empty composite would count as ready to complete.
    if (dataSource->Node().NodesCount() == 0) throw Error("CompositeTrigger::OnActivate/Children count == 0");
    Description().AddChild(dataSource);
    _triggers =
        New<TriggerCollection>(InitNode().GetNode(TriggersKey), Categories(), GetContext(), *dataSource);
    AddChild(_triggers);

    // A loaded trigger is not activated anew.
    if (Activated()) WatchChildren();
}

bool CompositeTrigger::CanSucceed(Trigger& child) {
    return child.Completed() ? child.Successful() : child.CheckGoal();
}

bool CompositeTrigger::CheckTriggerForCompletion() {
    return std::ranges::all_of(Children(), &CanSucceed);
}

void CompositeTrigger::Complete() {
    if (_completionLock || !CheckTriggerForCompletion()) return;
    // In an "and" of two children, completing the second raises an event that leads back here
    // through CompleteIfAutomatic; the lock turns that call away until the loop is done.
    _completionLock = true;
    CompleteChildren();
    _completionLock = false;
    Trigger::Complete();
}

void CompositeTrigger::CompleteChildren() {
    for (Trigger& child : Children()) child.Complete();
}

void CompositeTrigger::CompleteIfAutomatic() {
    if (Description().AutoComplete) Complete();
}

void CompositeTrigger::WatchChildren() {
    _triggers->Attach(Categories().Completed, this, &CompositeTrigger::OnTriggerComplete);
}

void CompositeTrigger::OnActivate() {
    WatchChildren();
}

void CompositeTrigger::OnDeactivate() {
    _triggers->Detach(Categories().Completed, this, &CompositeTrigger::OnTriggerComplete);
}

void CompositeTrigger::OnDismiss() {
    for (Trigger& child : Children()) child.Dismiss();
}

void CompositeTrigger::OnRenew() {
    for (Trigger& child : Children()) child.Renew();
}

void CompositeTrigger::Destroy() {
    if (_triggers) _triggers->Destroy();
    Trigger::Destroy();
}

Json CompositeTrigger::Serialize() {
    // Null when OnInitialize threw before building the collection; the loaded children are then
    // written back as they were.
    Json children = _triggers ? _triggers->Serialize() : InitNode().GetNode(TriggersKey).RawData();
    return SerializeUtil::SetArgs(Trigger::Serialize(), {{TriggersKey, std::move(children)}});
}

std::vector<Ref<Trigger>> TriggerUtil::Decompose(Trigger& trigger, std::vector<Ref<Trigger>> list) {
    for (const Ref<Trigger>& member : DecomposeWith(trigger)) {
        if (!Is<CompositeTrigger>(member)) list.push_back(member);
    }
    return list;
}

// For an "and" that holds a plain a and an "or" of b and c, this gives and, a, or, b, c, while
// Decompose gives a, b, c.
std::vector<Ref<Trigger>> TriggerUtil::DecomposeWith(Trigger& trigger, std::vector<Ref<Trigger>> list) {
    list.emplace_back(&trigger);
    if (const auto* composite = As<CompositeTrigger>(&trigger)) {
        for (Trigger& child : composite->Children()) list = DecomposeWith(child, std::move(list));
    }
    return list;
}

} // namespace Saltwake::Models
