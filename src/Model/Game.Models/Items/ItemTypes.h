#pragma once

#include "Base/Enum.h"

namespace Saltwake::Models {

/// Chooses the classes of an item's description and model.
enum class ItemType { Inventory, Equip, Use, Drop, Recipe, Hero };
SALTWAKE_ENUM_NAMES(ItemType, Inventory, Equip, Use, Drop, Recipe, Hero)

enum class ItemCategory { None, Equipment, Mats, Consumable, HeroUpgrade, Cursed, Quest };
SALTWAKE_ENUM_NAMES(ItemCategory, None, Equipment, Mats, Consumable, HeroUpgrade, Cursed, Quest)

/// The moment of a fight that an item's effects belong to. A shield acts on its bearer (`...Self`) and on the
/// attacker (`...Target`); `Target` is a magic item's effect on the one whom it chose; `Auto` is all else.
enum class EffectGroupType { Auto, BlockSelf, ParrySelf, BlockTarget, ParryTarget, Target };
SALTWAKE_ENUM_NAMES(EffectGroupType, Auto, BlockSelf, ParrySelf, BlockTarget, ParryTarget, Target)

enum class ItemSlotType {
    None,
    Weapon,
    Shield,
    Chest,
    Boots,
    Necklace,
    Ring,
    Earring,
    Consumables,
    Magic,
    Passive,
    View
};
SALTWAKE_ENUM_NAMES(ItemSlotType, None, Weapon, Shield, Chest, Boots, Necklace, Ring, Earring, Consumables,
                    Magic, Passive, View)

} // namespace Saltwake::Models
