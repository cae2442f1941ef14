/*
 * Builds the item commands in two ways. The `Handler` functions run when the model raises an
 * event; they only describe what happened and return the command for the caller to queue. The
 * `Create` functions change the model themselves and then queue the matching command. Items are
 * named by path and key, so a path has to be read while the item is still in the tree.
 */
#include "Shell/Game/Services/Communication/Commands/ItemCommands.h"

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemCategories.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::Game {

Ref<ICommand> EquipItemCommand::Handler(const CoreParams& params, const ItemSlotHandlerArgs& args) {
    // A null result queues nothing, because `AddIfAny` drops it.
    if (args.SkipCommand) return nullptr;
    EquipItem& item = Deref(params.ModelPath.GetSelf<ItemSlot>().GetItem());
    return New<EquipItemCommand>(PathOf(*params.ModelPath.Get<Hero>()), PathOf(item), item.Key());
}

Ref<ICommand> UnequipItemCommand::Handler(const CoreParams& params) {
    // The event's own model is the slot, so its key names the slot, while the hero is looked up on
    // the same path.
    return New<UnequipItemCommand>(PathOf(*params.ModelPath.Get<Hero>()), params.ModelPath.GetSelf().Key());
}

Ref<ICommand> ExchangeItemsCommand::Handler(const CoreParams& params,
                                            const ItemSlotExchangeHandlerArgs& args) {
    const ItemSlot& other = Deref(args.Other);
    // The first slot comes from the event's path and the second from the arguments, whose owner
    // stands for the other hero.
    return New<ExchangeItemsCommand>(PathOf(*params.ModelPath.Get<Hero>()), params.ModelPath.GetSelf().Key(),
                                     PathOf(other.Owner()), other.Key());
}

Ref<ICommand> PickUpItemCommand::Handler(const CoreParams&, const DropItemHandlerArgs& args) {
    return New<PickUpItemCommand>(args.Path, args.Key);
}

Ref<ICommand> InventoryRemoveItemCommand::Handler(const CoreParams&, const InventoryHandlerArgs& args) {
    InventoryItem& item = Deref(args.RemovedItem);
    return New<InventoryRemoveItemCommand>(PathOf(item), item.Key(), args.Amount);
}

void InventoryDesintegrateItemCommand::Create(InventoryItem& item, int amount) {
    const std::string itemPath = PathOf(item); // The last one leaves the tree.
    Inventory::Of(*GlobalState::Context()).DesintegrateItems(item, amount);
    // Only the path had to be saved beforehand; the key is read from the item itself.
    Queue(New<InventoryDesintegrateItemCommand>(itemPath, item.Key(), amount));
}

void EnchantEquipItemCommand::Create(EquipItem& equipItem) {
    equipItem.Enchant();
    Queue(New<EnchantEquipItemCommand>(PathOf(equipItem), equipItem.Key()));
}

void UpgradeEquipItemCommand::Create(EquipItem& equipItem) {
    equipItem.Upgrade();
    Queue(New<UpgradeEquipItemCommand>(PathOf(equipItem), equipItem.Key()));
}

void UseConsumableItemCommand::Create(UseItem& useItem, ICharacter& target) {
    // Both early returns come before the use and the queueing, so a refused use neither changes
    // the item nor sends a command.
    if (target.IsDead() || useItem.Description().Category != ItemCategory::Consumable) return;
    const auto& place = useItem.GetContext().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
    if (!useItem.IsReady() && !place.IsSafePlace()) return;

    const std::string itemPath = PathOf(useItem); // The last one leaves the tree.
    useItem.Use(EffectGroupType::Auto, target);
    Queue(New<UseConsumableItemCommand>(itemPath, useItem.Key(), PathOf(target)));
}

void ItemSlotUpgradeCommand::Create(ItemSlot& slot) {
    slot.Upgrade();
    Queue(New<ItemSlotUpgradeCommand>(PathOf(slot)));
}

} // namespace Saltwake::Game
