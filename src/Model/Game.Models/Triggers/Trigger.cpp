/*
 * Carries a trigger through its flags, from enabled to activated to completed, and saves them as
 * one number. Activate connects the association, whose Completed event leads through
 * OnAssocComplete and Complete to InnerComplete; Fail and ForceComplete go there directly.
 * InnerComplete grants the rewards, takes the price, raises the event, switches the trigger off
 * and then activates the triggers it touches. The virtual On... hooks let composites pass each
 * change on to their children, and the factory picks the class by the description's type.
 */
#include "Model/Game.Models/Triggers/Trigger.h"

#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Associations/AssociationFactory.h"
#include "Model/Game.Models/Triggers/ParallelTriggers.h"
#include "Model/Game.Models/Triggers/QueueTrigger.h"

namespace Saltwake::Models {

namespace {

// The saved "state" is the sum of these bits: 3 is enabled and activated, 4 is completed without
// success, 12 is completed with success. A changed value would misread existing saves.
constexpr int EnabledBit = 1;
constexpr int ActivatedBit = 2;
constexpr int CompletedBit = 4;
constexpr int SuccessfulBit = 8;

} // namespace

TriggerDescription::TriggerDescription(const RawNode& node, IContext& context)
    : DescriptionBase(node, context) {}

TriggerDescription::~TriggerDescription() = default;

void TriggerDescription::Initialize() {
    ActivationRequirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
    FinalizationReward = RewardFactory::Create(Node().GetNode("finalizationReward"), GetContext());
    ActivationReward = RewardFactory::Create(Node().GetNode("activationReward"), GetContext());
    SuccessReward = RewardFactory::Create(Node().GetNode("successReward"), GetContext());
    CompletePrice = PriceFactory::Create(Node().GetNode("price"), GetContext());
}

Trigger::Trigger(const RawNode& initNode, TriggerCategories& categories, TriggerDescription& description,
                 IContext& context)
    : ReferentialModelBase(initNode, categories, description, context) {
    // Without the short form the flags keep what their initializers read from the older keys, with
    // the description's default for _enabled.
    if (!initNode.HasKey(ShortStateKey)) return;
    const int state = initNode.GetInt(ShortStateKey);
    _enabled = (state & EnabledBit) != 0;
    _activated = (state & ActivatedBit) != 0;
    _completed = (state & CompletedBit) != 0;
    _successful = (state & SuccessfulBit) != 0;
}

void Trigger::OnInitialize() {
    _association =
        AssociationFactory::Create(*this, InitNode().GetNode(AssociationKey), Description().AssocNode,
                                   Categories().Association, GetContext());
    AddChild(_association);
    _association->Initialize();
    // A loaded trigger is connected again but not activated again, so its activation reward is not
    // granted a second time.
    if (_activated) ConnectAssoc();
}

bool Trigger::CheckTriggerForCompletion() {
    // After completion the recorded outcome counts, even if the goal would no longer pass; before
    // it, the trigger must also be activated.
    return _completed ? _successful : _activated && CheckGoal();
}

bool Trigger::CheckGoal() {
    return _association->Check() && Description().CompletePrice->Check();
}

void Trigger::Enable() {
    // exchange returns the old flag, so a repeated call raises no event and does not reach the
    // children.
    if (std::exchange(_enabled, true)) return;
    Call(Categories().Enabled);
    OnEnable();
}

void Trigger::Disable() {
    if (std::exchange(_enabled, false)) Call(Categories().Disabled);
}

void Trigger::Activate() {
    // InnerComplete ends by disabling the trigger, so a completed one must be enabled again before
    // it can run once more.
    if (_activated || !_enabled || !Description().ActivationRequirement->Check()) return;
    _activated = true;
    _completed = false;
    TriggerHandlerArgs args;
    args.ActivationResult = Description().ActivationReward->Award();
    _association->Activate();
    ConnectAssoc();
    _successful = false;
    Call(Categories().Activated, args);
    OnActivate();
    // A goal that is met already raises no event that could be heard.
    OnAssocComplete();
}

void Trigger::Deactivate() {
    // Leaves _enabled as it is, so a trigger that is merely deactivated can be activated again.
    if (!std::exchange(_activated, false)) return;
    DisconnectAssoc();
    Call(Categories().Deactivated);
    OnDeactivate();
}

void Trigger::Complete() {
    if (CheckGoal()) InnerComplete(true, false, true);
}

void Trigger::InnerComplete(bool success, bool force, bool isManual) {
    const TriggerDescription& description = Description();
    if (_completed) return;
    // Fail needs an activated trigger, and a success that is neither forced nor handed in needs
    // AutoComplete as well. ForceComplete skips this test.
    if (!force && (!_activated || (success && !isManual && !description.AutoComplete))) return;
    // Set before the rewards and events, so that if one of them asks this trigger to complete
    // again, the check above stops it.
    _completed = true;
    _successful = success;

    const bool earned = success && !force;
    TriggerHandlerArgs args;
    if (earned) args.SuccessResult = description.SuccessReward->Award();
    args.FinalizationResult = description.FinalizationReward->Award();
    // Detached before the price is paid, so a completion that the association might raise in
    // answer to the payment is not heard here.
    DisconnectAssoc();
    if (earned) description.CompletePrice->Pay();

    Call(Categories().Completed, args);
    // Comes before Deactivate, because a composite fails its remaining children here and a child
    // accepts Fail only while it is activated.
    OnComplete();
    Deactivate();
    Disable();
    // Reached after a failure too. Each target still applies its own checks, so one that is not
    // enabled stays as it is.
    for (const std::string& path : description.TouchTriggers) {
        PathUtil::GetModel<Trigger>(GetContext(), path).Activate();
    }
}

void Trigger::Dismiss() {
    Deactivate();
    _association->Renew();
    Description().FinalizationReward->Award();
    ResetFlags();
    // The flags are already reset, so a listener sees the trigger in its starting state.
    Call(Categories().Dismissed);
    OnDismiss();
}

void Trigger::Renew() {
    Deactivate();
    _association->Renew();
    ResetFlags();
    OnRenew();
}

// Leaves _activated alone, since both callers run Deactivate first. _enabled returns to the
// description's value without an Enabled or Disabled event.
void Trigger::ResetFlags() {
    _completed = false;
    _successful = false;
    _enabled = Description().Enabled;
}

void Trigger::ConnectAssoc() {
    _association->Connect();
    _association->Attach(Categories().Association.Completed, this, &Trigger::OnAssocComplete);
}

void Trigger::DisconnectAssoc() {
    _association->Disconnect();
    _association->Detach(Categories().Association.Completed, this, &Trigger::OnAssocComplete);
}

// Reached from the association's event and once at the end of Activate. A trigger without
// AutoComplete ignores both and waits to be handed in.
void Trigger::OnAssocComplete() {
    if (!Description().AutoComplete) return;
    if (!_association->AvailableAutoCompletion())
        throw Error(
            "Trigger: Association without AvailableAutoCompletion can't be in trigger with AutoComplete");
    Complete();
}

Json Trigger::Serialize() {
    const int state = (_enabled ? EnabledBit : 0) | (_activated ? ActivatedBit : 0) |
                      (_completed ? CompletedBit : 0) | (_successful ? SuccessfulBit : 0);
    // A trigger whose game data is at fault has no association, and must not take the save down with it.
    Json association =
        _association ? _association->Serialize() : InitNode().GetNode(AssociationKey).RawData();
    return SerializeUtil::SetArgs({{ShortStateKey, state}, {AssociationKey, std::move(association)}});
}

Ref<Trigger> TriggerFactory::Create(const RawNode& initNode, TriggerCategories& categories,
                                    TriggerDescription& description, IContext& context) {
    const std::string& type = description.Type;
    if (type == AndTrigger::Type) return New<AndTrigger>(initNode, categories, description, context);
    if (type == OrTrigger::Type) return New<OrTrigger>(initNode, categories, description, context);
    if (type == QueueTrigger::Type) return New<QueueTrigger>(initNode, categories, description, context);
    return New<Trigger>(initNode, categories, description, context);
}

Ref<Trigger> TriggerCollection::Factory(const RawNode& modelInitNode, TriggerDescription& description) {
    return TriggerFactory::Create(modelInitNode, Categories(), description, GetContext());
}

} // namespace Saltwake::Models
