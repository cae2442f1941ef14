/*
 * Enables the hero that the item's description names, handing it the context's inventory, as soon
 * as the item is initialized.
 */
#include "Model/Game.Models/Items/HeroItem.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"

namespace Saltwake::Models {

void HeroItem::OnInitialize() {
    Hero& hero = PathUtil::GetModel<Hero>(GetContext(), Description().Hero);
    hero.Enable(Inventory::Of(GetContext()));
}

} // namespace Saltwake::Models
