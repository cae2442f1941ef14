#include "Model/Game.Models/Triggers/ParallelTriggers.h"

namespace Saltwake::Models {
namespace {

bool HasSucceeded(const Trigger& child) {
    return child.Completed() && child.Successful();
}

} // namespace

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
    if (std::ranges::any_of(Children(), &HasSucceeded)) CompleteIfAutomatic();
    else if (std::ranges::all_of(Children(), &HasFailed)) Fail();
}

void OrTrigger::CompleteChildren() {
    // One way to the goal is enough: once a child has succeeded, the others are not handed in as well,
    // which would take their price too.
    for (Trigger& child : Children()) {
        if (std::ranges::any_of(Children(), &HasSucceeded)) return;
        child.Complete();
    }
}

void OrTrigger::OnTriggerComplete() {
    CheckCompletion();
    if (Successful()) DeactivateChildren();
}

} // namespace Saltwake::Models
