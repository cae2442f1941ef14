#pragma once

#include "Model/Game.Models/Triggers/Trigger.h"

namespace Saltwake::Models {

/// A quest made of the quests in its own "triggers". While it is activated it hears the completion of every
/// trigger below it, at any depth, and its kind decides what that means for the whole.
class CompositeTrigger : public Trigger {
public:
    static constexpr std::string_view TriggersKey = "triggers";

    using Trigger::Trigger;

    TriggerCollection& Triggers() const { return *_triggers; }
    /// In key order.
    Sequence<Trigger> Children() const { return _triggers->GetSortedCollection(); }

    /// Unless the kind asks for less, every child must have succeeded or be able to.
    bool CheckTriggerForCompletion() override;
    /// Hands in the children first, each with its own rewards and price.
    void Complete() override;

    void Destroy() override;
    Json Serialize() override;

protected:
    static bool HasFailed(const Trigger& child) { return child.Completed() && !child.Successful(); }
    static bool CanSucceed(Trigger& child);

    void OnInitialize() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDismiss() override;
    void OnRenew() override;
    virtual void OnTriggerComplete() = 0;
    /// Hands in each child.
    virtual void CompleteChildren();

    void CompleteIfAutomatic();

private:
    void WatchChildren();

    /// Keeps the children's completions, while they are handed in, from completing the composite early.
    bool _completionLock = false;
    Ref<TriggerCollection> _triggers;
};

namespace TriggerUtil {

/// The plain triggers of a tree, depth first in key order, appended to the given list.
std::vector<Ref<Trigger>> Decompose(Trigger& trigger, std::vector<Ref<Trigger>> list = {});
/// The same with the composites, each before its children.
std::vector<Ref<Trigger>> DecomposeWith(Trigger& trigger, std::vector<Ref<Trigger>> list = {});

} // namespace TriggerUtil

} // namespace Saltwake::Models
