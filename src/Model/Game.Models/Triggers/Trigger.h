#pragma once

#include "Model/Game.Models/Associations/Association.h"

namespace Saltwake::Models {

/// An entry of "triggers", or of the "triggers" of a composite.
struct TriggerDescription final : DescriptionBase {
    TriggerDescription(const RawNode& node, IContext& context);
    ~TriggerDescription() override;

    void Initialize() override;

    /// "and", "or" or "queue"; anything else is a plain trigger.
    const std::string Type = Node().GetString("type");
    /// At the start, and again after `Dismiss` and `Renew`.
    const bool Enabled = Node().GetBool("enabled", true);
    /// The trigger completes as soon as its goal is met, without being handed in.
    const bool AutoComplete = Node().GetBool("auto", true);
    Ref<IRequirement> ActivationRequirement;
    /// Granted however the trigger ends, also when it is dismissed.
    Ref<IReward> FinalizationReward;
    Ref<IReward> ActivationReward;
    Ref<IReward> SuccessReward;
    Ref<IPrice> CompletePrice;
    const RawNode AssocNode = Node().GetNode(Association::ModelKey);
    /// No rule enforces it.
    const int DurationMs = Node().GetInt("duration");
    /// The paths of the triggers to activate when this one completes.
    const std::vector<std::string> TouchTriggers = Node().GetStringArray("touch");
};

struct TriggerDataSource final : DataSourceOf<TriggerDescription> {
    using DataSourceOf::DataSourceOf;
};

/// What was granted on the way to an event; the rest is null.
struct TriggerHandlerArgs {
    Ref<IRewardResult> FinalizationResult;
    Ref<IRewardResult> ActivationResult;
    Ref<IRewardResult> SuccessResult;
};

/// Shared by the triggers at every depth.
struct TriggerCategories {
    EventCategory Enabled;
    EventCategory Disabled;
    /// With or without success.
    EventCategoryOf<TriggerHandlerArgs> Completed;
    EventCategoryOf<TriggerHandlerArgs> Activated;
    EventCategory Deactivated;
    EventCategory Dismissed;
    AssociationCategories Association;
};

/// One quest or goal: four flags, and an association that is connected exactly while the trigger is
/// activated. A request that the flags refuse does nothing, silently. Lives as long as the player.
class Trigger : public ReferentialModelBase<TriggerCategories, TriggerDescription> {
public:
    // The flags one by one are an older saved form, which is still read.
    static constexpr std::string_view EnabledKey = "_e";
    static constexpr std::string_view ActivatedKey = "_a";
    static constexpr std::string_view CompletedKey = "_c";
    static constexpr std::string_view SuccessfulKey = "_s";
    static constexpr std::string_view AssociationKey = Association::ModelKey;
    static constexpr std::string_view ShortStateKey = "state";

    Trigger(const RawNode& initNode, TriggerCategories& categories, TriggerDescription& description,
            IContext& context);

    bool Enabled() const { return _enabled; }
    bool Activated() const { return _activated; }
    bool Completed() const { return _completed; }
    bool Successful() const { return _successful; }
    Association& GetAssociation() const { return *_association; }

    /// Whether the trigger has succeeded, or would if it were handed in now.
    virtual bool CheckTriggerForCompletion();
    /// Whether the task is fulfilled and the price can be paid, whatever the flags say.
    bool CheckGoal();

    void Enable();
    void Disable();
    /// Needs the trigger enabled and its requirement met. A goal that is already met may complete it at once.
    void Activate();
    void Deactivate();

    /// Succeeds, if `CheckGoal` passes.
    virtual void Complete();
    void Fail() { InnerComplete(false, false, false); }
    /// Succeeds also when not activated, but without the success reward and without paying.
    void ForceComplete() { InnerComplete(true, true, true); }
    void InnerComplete(bool success, bool force, bool isManual);

    /// Abandons the trigger: as `Renew`, with the finalization reward and an event.
    void Dismiss();
    /// Lets the trigger run again from the start.
    void Renew();

    Json Serialize() override;

protected:
    void OnInitialize() override;

    virtual void OnDismiss() {}
    virtual void OnRenew() {}
    virtual void OnEnable() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnComplete() {}

private:
    void ConnectAssoc();
    void DisconnectAssoc();
    void OnAssocComplete();
    void ResetFlags();

    bool _enabled = InitNode().GetBool(EnabledKey, Description().Enabled);
    bool _activated = InitNode().GetBool(ActivatedKey);
    bool _completed = InitNode().GetBool(CompletedKey);
    bool _successful = InitNode().GetBool(SuccessfulKey);
    Ref<Association> _association;
};

namespace TriggerFactory {

Ref<Trigger> Create(const RawNode& initNode, TriggerCategories& categories, TriggerDescription& description,
                    IContext& context);

} // namespace TriggerFactory

/// The root child "triggers", or the children of a composite.
class TriggerCollection final
    : public ReferentialCollectionBase<Trigger, TriggerCategories, TriggerDescription> {
public:
    using ReferentialCollectionBase::ReferentialCollectionBase;

private:
    Ref<Trigger> Factory(const RawNode& modelInitNode, TriggerDescription& description) override;
};

} // namespace Saltwake::Models
