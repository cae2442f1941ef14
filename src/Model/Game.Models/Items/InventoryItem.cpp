/*
 * Saves the unit count of a stacked item only; any other saves an empty object.
 */
#include "Model/Game.Models/Items/InventoryItem.h"

namespace Saltwake::Models {

Json InventoryItem::Serialize() {
    return Description().Stacked ? SerializeUtil::SetArgs({{"amount", _amount}}) : ItemBase::Serialize();
}

} // namespace Saltwake::Models
