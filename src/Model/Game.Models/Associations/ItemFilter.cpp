/*
 * Reads the rarity limit of a task and tests item descriptions against it, and against a slot type
 * and a tag. Each criterion has a value that switches it off, so callers need not ask first
 * whether it was given.
 */
#include "Model/Game.Models/Associations/ItemFilter.h"

#include "Base/Numbers.h"
#include "Model/Game.Models/Items/EquipItem.h"

namespace Saltwake::Models {

RarityFilterDescription::RarityFilterDescription(const RawNode& node, IContext& context)
    : AssociationDescription(node, context) {
    const std::string rarity = node.GetString("r");
    // An empty text leaves the default, `AnyRarity`.
    if (!rarity.empty()) Rarity = Numbers::ParseInt(rarity);
}

bool RarityFilterDescription::HasExactRarity(const ItemDescriptionBase& item) const {
    return Rarity == AnyRarity || item.Rarity == Rarity;
}

bool RarityFilterDescription::HasRarityOrBetter(const ItemDescriptionBase& item) const {
    // With a limit of 2, rarities 2 and 3 pass and 1 does not; `HasExactRarity` would take only
    // the 2.
    return Rarity == AnyRarity || item.Rarity >= Rarity;
}

bool ItemFilterDescription::HasSlotTypeAndTag(const ItemDescriptionBase& item) const {
    const auto* equipment = dynamic_cast<const EquipItemDescription*>(&item);
    // For an item that is not equipment the cast gives null and this test is skipped, so only the
    // tag can refuse it.
    if (ItemSlotType != Models::ItemSlotType::None && equipment && equipment->SlotType != ItemSlotType)
        return false;
    return Tag.empty() || item.Tag == Tag;
}

} // namespace Saltwake::Models
