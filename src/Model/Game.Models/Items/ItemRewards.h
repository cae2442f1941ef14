#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class DropItem;
class InventoryItem;
class ItemInstanceCollection;
class RecipeItem;
struct InventoryItemDescription;

struct DropItemRewardResult final : RewardResult {
    DropItemRewardResult(std::string type, Models::DropItem& dropItem);

    const Link<Models::DropItem> DropItem;
};

/// Makes a drop. That exists from `Calculate` on, and awarding adds nothing: whoever asked takes the drop out
/// of the result, and places or destroys it.
class DropItemReward final : public Reward {
public:
    static constexpr std::string_view StaticType = "drop";

    DropItemReward(const RawNode& node, IContext& context);

    /// Null when the node has none. `Path` wins over it.
    IPathChoice* Choice() const { return _choice; }
    const std::string& Path() const { return _path; }

    Ref<IRewardResult> Calculate() override;

private:
    Ref<IPathChoice> _choice;
    std::string _path = Node().GetString("path");
};

/// The result of a reward that gives some units of an item.
struct ItemUnitsRewardResult : RewardResult {
    ItemUnitsRewardResult(std::string type, ItemInstanceCollection& collection, int amount);

    /// Set by the award.
    Link<InventoryItem> Item;
    const Link<ItemInstanceCollection> Collection;
    const int Amount;
};

/// A reward of an "amount" of the item that its "path" or "choice" names.
class ItemUnitsReward : public Reward {
public:
    using Reward::Reward;

    int GetAmount() const { return _amount; }
    const std::string& Path() const { return _path; }

private:
    int _amount = Node().GetInt("amount", 1);
    std::string _path = Node().GetString("path");
};

struct InventoryAddItemRewardResult final : ItemUnitsRewardResult {
    using ItemUnitsRewardResult::ItemUnitsRewardResult;
};

/// Puts items into the inventory. Of an item that does not stack it gives one, whatever the amount.
class InventoryAddItemReward final : public ItemUnitsReward {
public:
    static constexpr std::string_view StaticType = "item";
    using ItemUnitsReward::ItemUnitsReward;

    Ref<IRewardResult> Calculate() override;
    void OnAward(IRewardResult& result) override;
};

struct ProductionAddItemRewardResult final : ItemUnitsRewardResult {
    using ItemUnitsRewardResult::ItemUnitsRewardResult;
};

/// Makes the output of a production, which stays outside the inventory until the player takes it.
class ProductionAddItemReward final : public ItemUnitsReward {
public:
    static constexpr std::string_view StaticType = "production";
    using ItemUnitsReward::ItemUnitsReward;

    Ref<IRewardResult> Calculate() override;
    void OnAward(IRewardResult& result) override;
};

struct InventoryRemoveItemRewardResult final : RewardResult {
    InventoryRemoveItemRewardResult(std::string type, InventoryItemDescription& itemDescription, int amount)
        : RewardResult(std::move(type)), ItemDescription(itemDescription), Amount(amount) {}

    InventoryItemDescription& ItemDescription;
    const int Amount;
};

/// Takes items away; an "amount" of -1 takes the whole stack. With none held it does nothing.
class InventoryRemoveItemReward final : public Reward {
public:
    static constexpr std::string_view StaticType = "removeItem";
    using Reward::Reward;

    Ref<IRewardResult> Calculate() override;
    void OnAward(IRewardResult& result) override;

private:
    int _amount = Node().GetInt("amount", 1);
};

struct RecipeItemRewardResult final : RewardResult {
    RecipeItemRewardResult(std::string type, ItemInstanceCollection& collection);

    const Link<ItemInstanceCollection> Collection;
    /// Set by the award, unless the blueprint was known already.
    Link<RecipeItem> Item;
};

/// Teaches a blueprint, which is owned at most once.
class RecipeItemReward final : public Reward {
public:
    static constexpr std::string_view StaticType = "recipeItem";
    using Reward::Reward;

    const std::string& Path() const { return _path; }

    Ref<IRewardResult> Calculate() override;
    void OnAward(IRewardResult& result) override;

private:
    std::string _path = Node().GetString("path");
};

} // namespace Saltwake::Models
