/*
 * Walks through the steps by a saved index: a completion heard while activated fails the queue,
 * moves the index on and activates the next step, or, after the last step, completes the whole if
 * it is automatic.
 */
#include "Model/Game.Models/Triggers/QueueTrigger.h"

namespace Saltwake::Models {

Ref<Trigger> QueueTrigger::GetStep(int index) const {
    const std::string key = std::to_string(index);
    return Triggers().GetDataSource().HasKey(key) ? &Triggers()[key] : nullptr;
}

void QueueTrigger::ActivateCurrentTrigger() {
    CurrentTrigger()->Enable();
    CurrentTrigger()->Activate();
}

void QueueTrigger::OnActivate() {
    CompositeTrigger::OnActivate();
    ActivateCurrentTrigger();
}

void QueueTrigger::OnDeactivate() {
    CompositeTrigger::OnDeactivate();
    CurrentTrigger()->Deactivate();
}

// InnerComplete calls this before Deactivate, so a running step is still activated and accepts
// Fail; a step that has already failed ignores it.
void QueueTrigger::OnComplete() {
    if (!Successful()) CurrentTrigger()->Fail();
}

void QueueTrigger::OnDismiss() {
    CompositeTrigger::OnDismiss();
    _step = 0;
}

void QueueTrigger::OnRenew() {
    CompositeTrigger::OnRenew();
    _step = 0;
}

void QueueTrigger::OnTriggerComplete() {
    if (HasFailed(*CurrentTrigger())) {
        Fail();
    } else if (NextTrigger()) {
        // The index moves first because Activate may complete the step at once and re-enter this
        // method, which must then see the new step as the current one.
        ++_step;
        ActivateCurrentTrigger();
    } else {
        CompleteIfAutomatic();
    }
}

Json QueueTrigger::Serialize() {
    return SerializeUtil::SetArgs(CompositeTrigger::Serialize(), {{"step", _step}});
}

} // namespace Saltwake::Models
