#pragma once

#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "World/Game.World/UI/Hud/HudLinks.h"

#include <functional>

namespace Saltwake::Models {
class Trigger;
}

namespace Saltwake::World {

/// The new-quest markers that the journal shows, which the badge service hands in. Without them no entry and
/// no tab shows a marker.
struct QuestBadges {
    static QuestBadges& Instance();

    /// The marker of a quest the player has not looked at yet; null when there is none.
    std::function<Ref<IHudBadge>(Trigger& quest)> FindQuest;
    /// The marker of a group of quests; null when there is none.
    std::function<Ref<IHudBadge>(QuestType type)> FindCategory;
    /// Ends the marker of a quest for good: the player has seen it.
    std::function<void(Trigger& quest)> DestroyQuest;
};

} // namespace Saltwake::World
