/*
 * Builds what a hero's and an enemy's description have in common. The deriving description passes
 * in its fallback faction and the key of its critical power rating, and `Initialize` attaches the
 * item slots as a child.
 */
#include "Model/Game.Models/Characters/ICharacterDescription.h"

#include "Model/Game.Models/ItemSlots/ItemSlotDescription.h"

namespace Saltwake::Models {

ICharacterDescription::ICharacterDescription(const RawNode& node, IContext& context, Factions defaultFaction,
                                             std::string_view criticalPowerKey)
    : DescriptionBase(node, context), Faction(node.GetEnum("faction", defaultFaction)),
      BaseCriticalPowerRating(node.GetInt(criticalPowerKey)) {}

void ICharacterDescription::Initialize() {
    ItemSlots = New<ItemSlotDataSource>(Node().GetNode("slots"), GetContext());
    AddChild(ItemSlots);
}

} // namespace Saltwake::Models
