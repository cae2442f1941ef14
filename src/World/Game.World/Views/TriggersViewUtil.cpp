/*
 * Filters the active triggers of the global context for display, keeping their order. Both queries
 * read the list afresh through `GetActive`, so a result is a snapshot that does not follow later
 * changes.
 */
#include "World/Game.World/Views/TriggersViewUtil.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Triggers/ActiveTriggers.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::World::TriggersViewUtil {

namespace {

const std::vector<Link<Trigger>>& GetActive() {
    return GlobalState::Context()->GetChild<ActiveTriggers>(BlEntityId::ActiveTriggers).Triggers();
}

} // namespace

std::vector<Ref<Trigger>> GetRootActiveTriggers() {
    const IModel& collection = GlobalState::Context()->GetChild(BlEntityId::Triggers);
    std::vector<Ref<Trigger>> roots;
    for (Trigger* trigger : GetActive()) {
        // The active list may name one quest more than once, and a root is listed at its first
        // place.
        const bool isListed = std::ranges::find(roots, trigger, &Ref<Trigger>::Get) != roots.end();
        // A step of a composite quest has another parent than the collection itself.
        if (trigger->GetParent() == &collection && !isListed) roots.emplace_back(trigger);
    }
    return roots;
}

std::vector<Ref<Trigger>> GetAllActiveNotCompletedTriggers() {
    std::vector<Ref<Trigger>> unfinished;
    for (Trigger* trigger : GetActive()) {
        // Steps are kept here, and repeats are not removed.
        if (!trigger->CheckTriggerForCompletion()) unfinished.emplace_back(trigger);
    }
    return unfinished;
}

} // namespace Saltwake::World::TriggersViewUtil
