/*
 * Picks the text key of an equipment slot and looks it up in Locale at each call, so the answer
 * follows the current language.
 */
#include "Shell/Game/Localization/LocalizationHelper.h"

#include "Shell/Game/Localization/Locale.h"

namespace Saltwake::Game::LocalizationHelper {

const std::string& GetItemTypeText(ItemSlotType type) {
    switch (type) {
    case ItemSlotType::Weapon: return Locale::GetString("Items_Weapon_Select");
    case ItemSlotType::Chest: return Locale::GetString("Items_Chest_Select");
    case ItemSlotType::Boots: return Locale::GetString("Items_Boots_Select");
    case ItemSlotType::Necklace: return Locale::GetString("Items_Necklace_Select");
    case ItemSlotType::Ring: return Locale::GetString("Items_Ring_Select");
    case ItemSlotType::Earring: return Locale::GetString("Items_Earring_Select");
    // A new slot type needs its own case above; without one, asking for its text throws.
    default: throw OutOfRangeError("type: not an equipment slot");
    }
}

} // namespace Saltwake::Game::LocalizationHelper
