#pragma once

#include "Model/Game.Models/Associations/Association.h"
#include "Model/Game.Models/Items/ItemTypes.h"

namespace Saltwake::Models {

struct ItemDescriptionBase;

/// The base of the descriptions of tasks that count only items of some rarity.
struct RarityFilterDescription : AssociationDescription {
    static constexpr int AnyRarity = -1;

    RarityFilterDescription(const RawNode& node, IContext& context);

    bool HasExactRarity(const ItemDescriptionBase& item) const;
    bool HasRarityOrBetter(const ItemDescriptionBase& item) const;

    /// Written as text.
    int Rarity = AnyRarity;
};

/// The same, for tasks that also ask for a kind of item.
struct ItemFilterDescription : RarityFilterDescription {
    using RarityFilterDescription::RarityFilterDescription;

    /// The slot type binds equipment only.
    bool HasSlotTypeAndTag(const ItemDescriptionBase& item) const;

    /// Must be given: None for any.
    const Models::ItemSlotType ItemSlotType =
        ParseEnum<Models::ItemSlotType>(Node().GetString("st"), NameMatch::Exact);
    /// Empty for any.
    const std::string Tag = Node().GetString("t");
};

} // namespace Saltwake::Models
