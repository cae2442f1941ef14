#include "Model/Game.Models/Triggers/ParallelTriggers.h"

namespace Saltwake::Models {

void ParallelTrigger::OnEnable() {
    for (Trigger& child : Children()) child.Enable();
}

void ParallelTrigger::OnActivate() {
    CompositeTrigger::OnActivate();
    for (Trigger& child : Children()) {
        child.Activate();
        // A child whose goal was already met may have decided the whole; nothing would ever stop the rest.
        if (Completed()) return;
    }
    CheckCompletion();
}

void ParallelTrigger::OnDeactivate() {
    CompositeTrigger::OnDeactivate();
    DeactivateChildren();
}

void ParallelTrigger::DeactivateChildren() {
    for (Trigger& child : Children()) child.Deactivate();
}

void ParallelTrigger::OnComplete() {
    if (Successful()) return;
    for (Trigger& child : Children()) child.Fail();
}

void AndTrigger::CheckCompletion() {
    if (std::ranges::any_of(Children(), &HasFailed)) Fail();
    else if (std::ranges::all_of(Children(), &Trigger::Completed)) CompleteIfAutomatic();
}

bool OrTrigger::CheckTriggerForCompletion() {
    return std::ranges::any_of(Children(), &CanSucceed);
}

void OrTrigger::CheckCompletion() {
    const auto hasSucceeded = [](const Trigger& child) { return child.Completed() && child.Successful(); };
    if (std::ranges::any_of(Children(), hasSucceeded)) CompleteIfAutomatic();
    else if (std::ranges::all_of(Children(), &HasFailed)) Fail();
}

void OrTrigger::OnTriggerComplete() {
    CheckCompletion();
    if (Successful()) DeactivateChildren();
}

} // namespace Saltwake::Models
