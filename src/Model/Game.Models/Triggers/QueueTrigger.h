#pragma once

#include "Model/Game.Models/Triggers/CompositeTrigger.h"

namespace Saltwake::Models {

/// Runs its children "0", "1", "2" and so on, one after another, and fails with the first that fails.
///
/// Any completion below it moves it on, and the server counts alike, so its steps must be plain triggers.
class QueueTrigger final : public CompositeTrigger {
public:
    static constexpr std::string_view Type = "queue";

    using CompositeTrigger::CompositeTrigger;

    /// Each is empty when there is no such step.
    Ref<Trigger> GetStep(int index) const;
    Ref<Trigger> CurrentTrigger() const { return GetStep(_step); }
    Ref<Trigger> NextTrigger() const { return GetStep(_step + 1); }

    void ActivateCurrentTrigger();

    Json Serialize() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnComplete() override;
    void OnDismiss() override;
    void OnRenew() override;
    void OnTriggerComplete() override;

    int _step = InitNode().GetInt("step");
};

} // namespace Saltwake::Models
