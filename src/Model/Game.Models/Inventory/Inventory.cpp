/*
 * Keeps two records of what is held in step: `_items` lists the instances and `_items2Amount`
 * counts units by description. Units enter through `PutItems` and leave through `Withdraw`, and
 * both paths go through `UpdateItemAmount`. Taking and removing check first, then change both
 * records, and raise their events only when the records agree again. Only the list is saved; the
 * counts are rebuilt from it on loading.
 */
#include "Model/Game.Models/Inventory/Inventory.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Common/RewardsUtils.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Drops/DesintegrationDescription.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"

namespace Saltwake::Models {

namespace {

constexpr const char* NoUnitsError = "Inventory::UpdateItemAmount/amount == 0";

// Asked for 5, a stack moves 5 and any other item 1. A request for 0 therefore gives 0 units only
// for a stack.
int UnitsOf(const InventoryItem& item, int amount) {
    return item.Description().Stacked ? amount : 1;
}

// Zero is refused only for stacks, because `UnitsOf` turns it into one unit for everything else.
void RequirePuttable(const InventoryItemDescription& description, int amount) {
    if (amount < 0) throw ArgumentError("Inventory::PutItems/amount < 0");
    if (amount == 0 && description.Stacked) throw ArgumentError(NoUnitsError);
}

// All units of a stacking description belong in the instance under `StackKey`. A second instance
// would split an amount that the checks here compare with a single stack.
void RequireSingleStack(const InventoryItem& item, std::string_view operation) {
    if (!item.Description().Stacked || item.Key() == InventoryItem::StackKey) return;
    throw InvalidOperationError(
        fmt::format("{} More then 1 item in InstanceCollection for Item: {} with key: {}", operation,
                    item.Description().Key(), item.Key()));
}

} // namespace

Inventory::Inventory(const RawNode& initNode, InventoryCategories& categories,
                     Ref<InventoryDescription> description, IContext& context)
    : ModelBase(std::string(BlEntityId::Inventory), initNode, context), _categories(categories),
      _description(std::move(description)) {
    auto& items = context.GetChild<ItemCollection>(BlEntityId::Items);
    items.Attach(items.Categories().UseConsumable, this, &Inventory::OnRemoveFromInventory);
}

Inventory& Inventory::Of(IContext& context) {
    return context.GetChild<Inventory>(BlEntityId::Inventory);
}

void Inventory::OnInitialize() {
    const RawNode links = InitNode().GetNode("items");
    for (InventoryItem& item :
         DeserializeUtil::GetModelsByKeyLinks<InventoryItem>(links, BlEntityId::Items, GetContext())) {
        _items.emplace_back(&item);
        // An item saved with no units is listed but not counted, since `UpdateItemAmount` refuses
        // a zero.
        if (item.GetAmount() > 0) UpdateItemAmount(item.Description(), item.GetAmount());
    }
}

Json Inventory::Serialize() {
    return SerializeUtil::SetArgs({{"items", SerializeUtil::GetKeyLinks(_items)}});
}

int Inventory::CountItems() const {
    int count = 0;
    for (const auto& [description, amount] : _items2Amount) count = Numbers::WrappingAdd(count, amount);
    return count;
}

InventoryItem* Inventory::FindItemByDescription(const InventoryItemDescription& description) const {
    for (InventoryItem* item : _items) {
        // Descriptions are compared by address, just as they are in the keys of `_items2Amount`.
        if (&item->Description() == &description) return item;
    }
    return nullptr;
}

bool Inventory::IsItemInInventory(const InventoryItem& item) const {
    return Contains(_items, &item);
}

std::vector<Ref<InventoryItem>> Inventory::GetItemsByCategory(ItemCategory category) const {
    std::vector<Ref<InventoryItem>> items;
    for (InventoryItem* item : _items) {
        if (item->Description().Category == category) items.emplace_back(item);
    }
    return items;
}

bool Inventory::IsItemAvailableForRemoving(const InventoryItem& item) const {
    // The type is tested first, so that only equipment is cast to `EquipItem`.
    return item.Description().Type != ItemType::Equip || !CastTo<const EquipItem>(item).Owner();
}

bool Inventory::CheckRecipeItemsAmount(const RecipeDescription& recipe, int mult) const {
    return std::ranges::all_of(recipe.Price, [&](const InventoryItemsPriceInfo& line) {
        // The product is taken in 64 bits: 100000 units at 30000 each need 3000000000, which an
        // `int` cannot hold. A recipe without inputs passes.
        return GetItemAmount(line.Description) >= int64_t{mult} * line.Amount;
    });
}

// The scarcest input decides. With `max` 10, 7 held at 2 each allow 3 and 9 held at 4 each allow
// 2, so the result is 2. A line with amount 0 gives 0, which also avoids the division, and a
// recipe without inputs gives `max`.
int Inventory::CalcRecipeMaxProducedAmount(const RecipeDescription& recipe, int max) const {
    for (const InventoryItemsPriceInfo& line : recipe.Price) {
        max = std::min(max, line.Amount == 0 ? 0 : GetItemAmount(line.Description) / line.Amount);
    }
    return max;
}

InventoryItem& Inventory::PutItems(const InventoryItemDescription& description, int amount) {
    // Checked before an instance is asked for, so that a bad amount does not leave a new, empty
    // one behind.
    RequirePuttable(description, amount);
    auto& instances = GetContext().GetChild<ItemCollection>(BlEntityId::Items)[description.Key()];
    InventoryItem& item = instances.InstanceForNewUnits(R"(newItem.Key != "1")");
    PutItems(item, amount);
    return item;
}

void Inventory::PutItems(InventoryItem& item, int amount) {
    RequirePuttable(item.Description(), amount);
    RequireSingleStack(item, "PutItems");

    const int units = UnitsOf(item, amount);
    // A stack is listed once: adding 3 to a listed stack of 5 makes it 8 without a second entry.
    if (item.Description().Stacked && IsItemInInventory(item)) {
        item.SetAmount(Numbers::WrappingAdd(item.GetAmount(), units));
    } else {
        // A stack that is not listed holds no units, whatever its amount says.
        item.SetAmount(units);
        _items.emplace_back(&item);
    }
    UpdateItemAmount(item.Description(), units);
    Call(_categories.PutItem, {.NewItem = &item, .Amount = units});
}

// The instance survives with its link to the caller, and a stack keeps what was not taken. Unlike
// `RemoveItems`, this does not ask whether somebody wears the item.
AmountedItem Inventory::TakeItems(InventoryItem& item, int amount) {
    RequireSingleStack(item, "TakeItems");
    if (GetItemAmount(item.Description()) < amount)
        throw InvalidOperationError("Inventory::TakeItem/Not enough items");
    if (amount < 0) throw ArgumentError("amount < 0");
    RequireHeld(item, UnitsOf(item, amount));

    Withdraw(item, UnitsOf(item, amount));
    Call(_categories.TookItem, {.RemovedItem = &item});
    return {item, amount};
}

void Inventory::RemoveItems(InventoryItem& item, int amount, bool sendCommand) {
    RequireRemovable(item, amount);

    // Reckoned once, so that both events report the same units as were withdrawn.
    const InventoryHandlerArgs removal = {.RemovedItem = &item, .Amount = UnitsOf(item, amount)};
    const bool stacked = item.Description().Stacked;
    Withdraw(item, removal.Amount);
    // Listeners already see the item without units, but it is destroyed only after the last event
    // because the arguments point to it.
    if (!stacked) item.SetAmount(0);

    Call(_categories.ItemRemoved, removal);
    if (sendCommand) Call(_categories.ItemRemovedSendCommand, removal);
    if (!stacked) item.Destroy();
}

void Inventory::RemoveItems(const InventoryItemDescription& description, int amount, bool sendCommand) {
    // Takes the instance that was put in first. Of items that do not stack, one call ends a single
    // instance.
    RemoveItems(Deref(FindItemByDescription(description)), amount, sendCommand);
}

void Inventory::DesintegrateItems(InventoryItem& item, int amount) {
    // `RemoveItems` checks the same again, but by then the reward has been given. Checking here
    // keeps a refused removal from paying out.
    RequireRemovable(item, amount);

    if (const std::string& path = item.Description().Desintegration; !path.empty()) {
        IReward& reward = *PathUtil::GetDescription<DesintegrationDescription>(GetContext(), path)->Reward;
        reward.Award(amount > 1 ? RewardsUtils::CombineRewards(reward, amount) : reward.Calculate());
    }
    RemoveItems(item, amount);
    Call(_categories.ItemDisintegrated);
}

void Inventory::Forget(InventoryItem& item) {
    // An item that is not held must be left alone: withdrawing it would lower the count of other
    // instances with the same description. Being worn is no obstacle, as the slot calls this for
    // the item it still wears.
    if (IsItemInInventory(item)) Withdraw(item, UnitsOf(item, item.GetAmount()));
}

void Inventory::AddDefaultItemsInInventory(Hero& hero) {
    // The change of status at the end makes a second call return here. Otherwise the worn items
    // would be listed and counted twice.
    if (hero.ReadyStatus() != Hero::StatusOpened) return;

    for (const ItemSlot& slot : hero.ItemSlots().GetSortedCollection()) {
        EquipItem* item = slot.GetItem();
        if (item && item->Description().Category == ItemCategory::Equipment) PutItems(*item, 1);
    }
    hero.SetReadyStatus(Hero::StatusReady);
}

void Inventory::OnRemoveFromInventory(const CoreParams& params) {
    // The handler is there from the constructor on, so this may be the first that anybody asks of the list.
    Initialize();
    RemoveItems(params.ModelPath.GetSelf<InventoryItem>(), 1);
}

void Inventory::RequireRemovable(const InventoryItem& item, int amount) const {
    if (amount < 0) throw ArgumentError("amount < 0");
    RequireSingleStack(item, "RemoveItems");
    if (!IsItemAvailableForRemoving(item)) throw InvalidOperationError("Item can't be removed");
    // A stack of 5 may lose 5 but not 6. Items that do not stack skip this, as they lose one unit
    // whatever the amount.
    if (item.Description().Stacked && amount > item.GetAmount())
        throw InvalidOperationError("item.Amount - amount < 0");
    RequireHeld(item, UnitsOf(item, amount));
}

void Inventory::RequireHeld(const InventoryItem& item, int units) const {
    if (units == 0) throw ArgumentError(NoUnitsError);
    if (!IsItemInInventory(item)) throw InvalidOperationError("Inventory/Item is not in inventory");
}

// The count goes first because it is the step that can refuse, and then neither amount nor list
// has changed. Taking 3 from a stack of 5 leaves it listed with 2; taking all 5 unlists it. An
// item that does not stack is unlisted at once and keeps its amount.
void Inventory::Withdraw(InventoryItem& item, int units) {
    UpdateItemAmount(item.Description(), -units);
    if (item.Description().Stacked) item.SetAmount(item.GetAmount() - units);
    if (!item.Description().Stacked || item.GetAmount() == 0) RemoveFirst(_items, &item);
}

// A negative amount subtracts. When 3 are counted, -3 drops the entry instead of storing 0, and -4
// throws before anything is written.
void Inventory::UpdateItemAmount(const InventoryItemDescription& description, int amount) {
    if (amount == 0) throw ArgumentError(NoUnitsError);
    const int newAmount = Numbers::WrappingAdd(GetItemAmount(description), amount);
    if (newAmount < 0) throw InvalidOperationError("Inventory::UpdateItemAmount/newAmount < 0");

    if (newAmount == 0) _items2Amount.Remove(&description);
    else _items2Amount.Set(&description, newAmount);
}

} // namespace Saltwake::Models
