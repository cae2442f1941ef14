#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"

namespace Saltwake::Models {
class MapPoint;
}

namespace Saltwake::Game {

/// A `Service` quest only carries logic, or is a part of another: it is never tracked or listed by itself.
enum class QuestType { None = 0, Other = 1, Reputation = 2, Story = 3, Service = 10 };
SALTWAKE_ENUM_NAMES(QuestType, None, Other, Reputation, Story, Service)

/// An entry of "^triggers", or of the "triggers" in one: how a quest is told, and where on the chart it
/// leads.
struct TriggerViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    // Both are the current player's.
    /// Where the quest is handed in; may be null.
    MapPoint* DeliveryMapPoint() const;
    std::vector<MapPoint*> LocationMapPoints() const;

    const QuestType Type = ReadEnum<QuestType>("type");
    const LocalizedText Name = ReadText("nameId");
    const LocalizedText ShortName = ReadOptionalText("shortNameId");
    const LocalizedText Text = ReadText("textId");
    const LocalizedText DeliveryText = ReadText("deliveryTextId");
    /// The goal of a quest whose task has no text of its own.
    const LocalizedText AssociationText = ReadText("associationTextId");
    const LocalizedText AssociationShortText = ReadText("associationShortTextId");
    /// The HUD follows the quest as soon as it is activated.
    const bool AutoTracking = Node().GetBool("autoTracking");
    /// The HUD shows the delivery as a step to be ticked off, rather than as done from the start.
    const bool MarkWhenCompleted = Node().GetBool("markCompleted");
    const std::string FactionPath = Node().GetString("factionPath");
    const int Chapter = Node().GetInt("chapter");
    /// Groups the quests of the type `Other`.
    const std::string OtherKey = Node().GetString("otherKey");
    /// "subQuest" for a part of a composite, which gets no notices of its own.
    const std::string NodeType = Node().GetString("nodeType");
};

} // namespace Saltwake::Game
