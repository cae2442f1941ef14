/*
 * Runs a crafting task from timestamps: _ts marks the start of the unit in production, and Tick
 * turns the time since then into whole finished units. AddTask moves the inputs from the inventory
 * into a reserve, each finished unit uses up its share and joins the ready list, and TakeItems or
 * Cancel hands items back. _amount includes the ready units, so what is left to make is _amount
 * less their number. The recipe must stay set while that difference is not zero.
 */
#include "Model/Game.Models/ShipBuildings/ProductionSlot.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"

namespace Saltwake::Models {

namespace {

// Keeps the order, so the ready units are still oldest first after loading.
template <class T>
Json SerializeEach(const std::vector<T>& values) {
    JsonArray states;
    for (const T& value : values) states.push_back(value.Serialize());
    return states;
}

} // namespace

ProductionSlot::ProductionSlot(const RawNode& initNode, ProductionSlotCategories& categories,
                               ShipBuilding& shipBuilding, ProductionSlotDescription& description,
                               IContext& context)
    : ReferentialModelBase(initNode, categories, description, context), _shipBuilding(&shipBuilding) {}

void ProductionSlot::OnInitialize() {
    // Without a task "rd" is saved as null, so the recipe is looked up only when there is an
    // amount.
    if (_amount > 0) {
        for (const RawNode& node : InitNode().GetRawNodeArray("reserved"))
            _reservedItems.emplace_back(node, GetContext());
        _recipe = PathUtil::GetDescription<RecipeDescription>(GetContext(), InitNode().GetString("rd")).Get();
    }
    for (const RawNode& node : InitNode().GetRawNodeArray("ready"))
        _readyItems.emplace_back(node, GetContext());
    // Finishes the units that came due since the save. It must follow the restoring above, because
    // InProduction counts the ready units and finishing one needs the recipe and the reserve.
    Tick(GetContext().UtcNow());
}

bool ProductionSlot::IsOpen() const {
    return Description().Requirement->Check();
}

float ProductionSlot::UnitTimeAt(float craftTimeMult) const {
    // A multiplier of 1 halves the time: 6000 ms become 3000.
    return 1.f / (craftTimeMult + 1.f) * static_cast<float>(Deref(_recipe).TimeMs);
}

int ProductionSlot::ProductionTime() const {
    return Numbers::Truncate(UnitTimeAt(_shipBuilding->CurrentGradeDescription().CraftTimeMult));
}

int64_t ProductionSlot::GetFinishTs() const {
    // With 5 units untaken, 2 of them ready, and 3000 ms a unit, this is _ts + 9000.
    return InProduction() ? _ts + int64_t{_amount - ReadyItemsAmount()} * ProductionTime() : 0;
}

void ProductionSlot::AddTask(RecipeDescription& recipe, int amount) {
    // All the checks come before the first change, so a refused task takes nothing from the
    // inventory.
    if (amount < 1) throw ArgumentError("ProductionSlot::AddTask/amount <= 0");
    Inventory& inventory = Inventory::Of(GetContext());
    if (!inventory.CheckRecipeItemsAmount(recipe, amount)) {
        throw InvalidOperationError("ProductionSlot::AddTask/not enough items");
    }
    if (recipe.GetCap(_shipBuilding->CurrentGrade()) < amount) {
        throw InvalidOperationError("ProductionSlot::AddTask/cap exceeded");
    }
    if (!_shipBuilding->Installed())
        throw InvalidOperationError("ProductionSlot::AddTask/building not installed");

    _recipe = &recipe;
    _amount = amount;
    for (const auto& input : recipe.Price) {
        InventoryItem& item = Deref(inventory.FindItemByDescription(input.Description));
        // The reserve covers the whole task: 3 units at 2 of an input take 6 now, and each
        // finished unit then uses up 2.
        _reservedItems.push_back(inventory.TakeItems(item, Numbers::WrappingMultiply(amount, input.Amount)));
    }
    _ts = GetContext().UtcNow();
    Call(Categories().TaskAdded);
}

void ProductionSlot::Tick(int64_t unixTime) {
    if (!InProduction()) return;

    const int64_t unitTime = ProductionTime();
    int64_t due = unitTime == 0 ? 0 : (unixTime - _ts) / unitTime;
    // With 4 units due out of 5 this gives 0 and leaves _ts alone, so the time keeps adding up
    // until all 5 are due.
    if (_shipBuilding->Description().TakeAllOnly) due = due >= _amount ? _amount : 0;
    // A clock that was set back gives a negative count, and the start follows it, as on the server.
    const auto count = static_cast<int>(std::min<int64_t>(_amount - ReadyItemsAmount(), due));
    // Moves on by whole units, not to the present, so the remainder counts toward the next unit:
    // 7500 ms at 3000 each finish 2 units and leave 1500 ms.
    _ts += count * unitTime;

    for (int unit = 0; unit < count; ++unit) FinishUnit(Deref(_recipe));
    _progress = static_cast<float>(unixTime - _ts) / 1000.f;
}

void ProductionSlot::FinishUnit(RecipeDescription& recipe) {
    const Ref<IRewardResult> result = recipe.Reward->Award();
    UseUpInputs(recipe);
    // The unit is added before its outputs are known. Even one without outputs must count as
    // ready, or InProduction would go on seeing it as unfinished.
    _readyItems.emplace_back();
    for (const auto& output : RewardUtil::Filter<ProductionAddItemRewardResult>(*result)) {
        At(_readyItems, ReadyItemsAmount() - 1).AddItem(AmountedItem(*output->Item, output->Amount));
        Call(Categories().ItemIsReady, {.Item = output->Item, .Amount = output->Amount});
    }
}

void ProductionSlot::UseUpInputs(const RecipeDescription& recipe) {
    for (const auto& input : recipe.Price) {
        // Inputs are matched by description, since the recipe names descriptions while the reserve
        // holds items.
        const auto reserved = std::ranges::find_if(_reservedItems, [&](const AmountedItem& candidate) {
            return &candidate.Item->Description() == &input.Description;
        });
        if (reserved != _reservedItems.end()) reserved->Amount -= input.Amount;
    }
    // The exchange empties the member first, so entries with something left can be pushed back
    // while the loop walks the old list. Used-up entries drop out, and an item that does not stack
    // is destroyed with its entry.
    for (const AmountedItem& reserved : std::exchange(_reservedItems, {})) {
        if (reserved.Amount > 0) _reservedItems.push_back(reserved);
        else if (!reserved.Item->Description().Stacked) reserved.Item->Destroy();
    }
}

void ProductionSlot::TakeItems() {
    if (_readyItems.empty()) return;

    Inventory& inventory = Inventory::Of(GetContext());
    // A copy, because the handlers of GotItems receive these units after the slot's own list is
    // cleared.
    const std::vector<ProductionReadyItem> taken = _readyItems;
    for (const ProductionReadyItem& unit : taken) {
        for (const AmountedItem& output : unit.Items) inventory.PutItems(*output.Item, output.Amount);
    }
    // Taking 2 ready units of 5 leaves 3 in production with the recipe kept. Only at 0 is the slot
    // free again.
    _amount = std::max(_amount - CountOf(taken), 0);
    if (_amount == 0) _recipe = nullptr;
    _readyItems.clear();
    Call(Categories().GotItems, {.ReadyItems = taken});
}

void ProductionSlot::Cancel(bool call) {
    // This raises GotItems if units are ready, even when `call` is false.
    TakeItems();
    _amount = 0;
    // Finished units have already deducted their share, so only unused inputs go back.
    for (const AmountedItem& reserved : std::exchange(_reservedItems, {})) {
        Inventory::Of(GetContext()).PutItems(*reserved.Item, reserved.Amount);
    }
    _recipe = nullptr;
    if (call) Call(Categories().Cancelled);
}

void ProductionSlot::UpdateStartTime(float previousCraftTimeMult) {
    if (!InProduction()) return;
    const int64_t now = GetContext().UtcNow();
    // The building must already be at its new grade, as ProductionTime reads the current one. For
    // example, 3000 ms into a unit of 6000 is half done; if a unit now takes 4000, the start moves
    // to 2000 ms ago.
    const float done = static_cast<float>(now - _ts) / UnitTimeAt(previousCraftTimeMult);
    _ts = now - Numbers::TruncateToLong(done * static_cast<float>(ProductionTime()));
}

Json ProductionSlot::Serialize() {
    return SerializeUtil::SetArgs({{"rd", _recipe ? Json(_recipe->GetPath()) : Json()},
                                   {"amount", _amount},
                                   {"ts", _ts},
                                   {"reserved", SerializeEach(_reservedItems)},
                                   {"ready", SerializeEach(_readyItems)}});
}

ProductionSlotCollection::ProductionSlotCollection(const RawNode& initNode,
                                                   ProductionSlotCategories& categories,
                                                   ShipBuilding& shipBuilding, IContext& context,
                                                   IDataSource& dataSource)
    : ReferentialCollectionBase(initNode, categories, context, dataSource), _shipBuilding(&shipBuilding) {}

Ref<ProductionSlot> ProductionSlotCollection::Factory(const RawNode& modelInitNode,
                                                      ProductionSlotDescription& description) {
    return New<ProductionSlot>(modelInitNode, Categories(), *_shipBuilding, description, GetContext());
}

} // namespace Saltwake::Models
