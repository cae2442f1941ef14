/*
 * Implements the rewards that create items or take them away, mostly in two steps. Calculate
 * resolves the target from the reward's node and records it in a result, and OnAward later changes
 * the models through that result. A drop is the exception, since Calculate already creates it.
 * Rewards that hand out units or teach a blueprint fill the result's Item link while awarding, so
 * it is unset until then.
 */
#include "Model/Game.Models/Items/ItemRewards.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/PathChoice.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/RecipeItem.h"

namespace Saltwake::Models {

namespace {

ItemInstanceCollection& ChooseItem(const IReward& reward) {
    return RewardUtil::GetModel<ItemInstanceCollection>(reward.Node(), reward.GetContext());
}

} // namespace

DropItemRewardResult::DropItemRewardResult(std::string type, Models::DropItem& dropItem)
    : RewardResult(std::move(type)), DropItem(&dropItem) {}

DropItemReward::DropItemReward(const RawNode& node, IContext& context) : Reward(node, context) {
    if (node.HasKey("choice")) _choice = ChoiceFactory::Create(node.GetNode("choice"), context);
}

// The choice is read only when the path is empty, so a node without a "path" must have a "choice".
// Each call adds another drop to the collection, so this is no free preview.
Ref<IRewardResult> DropItemReward::Calculate() {
    ItemInstanceCollection& drops = _path.empty()
                                        ? *_choice->GetModel<ItemInstanceCollection>()
                                        : PathUtil::GetModel<ItemInstanceCollection>(GetContext(), _path);
    return New<DropItemRewardResult>(Type(), CastTo<DropItem>(drops.AddChild()));
}

ItemUnitsRewardResult::ItemUnitsRewardResult(std::string type, ItemInstanceCollection& collection, int amount)
    : RewardResult(std::move(type)), Collection(&collection), Amount(amount) {}

Ref<IRewardResult> InventoryAddItemReward::Calculate() {
    return New<InventoryAddItemRewardResult>(Type(), ChooseItem(*this), GetAmount());
}

void InventoryAddItemReward::OnAward(IRewardResult& result) {
    auto& added = CastTo<InventoryAddItemRewardResult>(result);
    const auto& description = CastTo<InventoryItemDescription>(added.Collection->Description());
    added.Item = &Inventory::Of(GetContext()).PutItems(description, GetAmount());
}

Ref<IRewardResult> ProductionAddItemReward::Calculate() {
    return New<ProductionAddItemRewardResult>(Type(), ChooseItem(*this), GetAmount());
}

void ProductionAddItemReward::OnAward(IRewardResult& result) {
    auto& produced = CastTo<ProductionAddItemRewardResult>(result);
    // The output goes straight into its own collection and not through Inventory::PutItems. The
    // text is the error raised when a new stack gets another id than "1".
    produced.Item = &produced.Collection->InstanceForNewUnits(R"(result.Item.Key != "1")");
}

Ref<IRewardResult> InventoryRemoveItemReward::Calculate() {
    const auto description = RewardUtil::GetDescription<InventoryItemDescription>(Node(), GetContext());
    return New<InventoryRemoveItemRewardResult>(Type(), *description, _amount);
}

void InventoryRemoveItemReward::OnAward(IRewardResult& result) {
    const auto& removal = CastTo<InventoryRemoveItemRewardResult>(result);
    Inventory& inventory = Inventory::Of(GetContext());
    const int held = inventory.GetItemAmount(removal.ItemDescription);
    // Leaves before RemoveItems, which is thus never asked to take from an empty stock here.
    if (held == 0) return;

    // Turns the AllHeld marker into a real count: with 12 held, an amount of -1 removes 12 and an
    // amount of 5 removes 5.
    inventory.RemoveItems(removal.ItemDescription,
                          removal.Amount == Inventory::AllHeld ? held : removal.Amount);
}

RecipeItemRewardResult::RecipeItemRewardResult(std::string type, ItemInstanceCollection& collection)
    : RewardResult(std::move(type)), Collection(&collection) {}

Ref<IRewardResult> RecipeItemReward::Calculate() {
    return New<RecipeItemRewardResult>(Type(), ChooseItem(*this));
}

void RecipeItemReward::OnAward(IRewardResult& result) {
    auto& taught = CastTo<RecipeItemRewardResult>(result);
    // Counted here and not in Calculate, so that two results worked out before either is awarded
    // still make one instance; the second keeps its Item unset.
    if (taught.Collection->Count() == 0) taught.Item = &CastTo<RecipeItem>(taught.Collection->AddChild());
}

} // namespace Saltwake::Models
