/*
 * Keeps a list of the active triggers in step with the trigger collection. The list is restored
 * from saved paths, after which the collection's events add and remove entries. Saving turns it
 * back into paths.
 */
#include "Model/Game.Models/Triggers/ActiveTriggers.h"

#include "Base/Lists.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Triggers/Trigger.h"

namespace Saltwake::Models {

ActiveTriggers::ActiveTriggers(const RawNode& initNode, IContext& context)
    : ModelBase(std::string(BlEntityId::ActiveTriggers), initNode, context) {}

void ActiveTriggers::OnInitialize() {
    // Restoring comes before attaching, so the handlers work on a list that already holds the
    // saved triggers.
    for (const std::string& path : InitNode().GetStringArray("triggers")) {
        _triggers.emplace_back(&PathUtil::GetModel<Trigger>(GetContext(), path));
    }
    auto& triggers = GetContext().GetChild<TriggerCollection>(BlEntityId::Triggers);
    triggers.Attach(triggers.Categories().Activated, this, &ActiveTriggers::OnActivate);
    triggers.Attach(triggers.Categories().Deactivated, this, &ActiveTriggers::OnDeactivate);
}

void ActiveTriggers::OnActivate(const CoreParams& params) {
    _triggers.emplace_back(&params.ModelPath.GetSelf<Trigger>());
}

void ActiveTriggers::OnDeactivate(const CoreParams& params) {
    // Removes one entry, so a trigger listed twice would stay listed once.
    RemoveFirst(_triggers, &params.ModelPath.GetSelf<Trigger>());
}

Json ActiveTriggers::Serialize() {
    std::vector<std::string> paths;
    // Paths are written in list order, so a reload keeps the order in which the triggers were
    // added.
    for (const auto& trigger : _triggers) paths.push_back(trigger->GetPath(true));
    return SerializeUtil::SetArgs({{"triggers", SerializeUtil::List(paths)}});
}

} // namespace Saltwake::Models
