#pragma once

#include "World/Game.World/UI/Shared/ItemsUI.h"

#include <functional>

namespace Saltwake::World {

/// A reward cell of a currency, a reputation or a blueprint; items are shown in inventory item cells.
class SharedRewardUIBase : public SharedItemUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/ItemCell"};

    Signal<SharedRewardUIBase&> Clicked;

    IRewardResult& RewardResult() const { return *_rewardResult; }

protected:
    SharedRewardUIBase(Ref<IRewardResult> result, Ref<Sprite> icon, int rarity,
                       std::optional<std::string> amount);

    void OnInitialize() override;
    void OnDrop() override;

private:
    const Ref<IRewardResult> _rewardResult;
    const Ref<Sprite> _icon;
    const std::optional<std::string> _amount;
};

struct SimpleResourceRewardUI final : SharedRewardUIBase {
    SimpleResourceRewardUI(Ref<IRewardResult> result, Ref<Sprite> icon, int rarity, std::string amount)
        : SharedRewardUIBase(std::move(result), std::move(icon), rarity, std::move(amount)) {}
};

/// Sorted apart from the other cells.
struct ReputationRewardUI final : SharedRewardUIBase {
    ReputationRewardUI(Ref<IRewardResult> result, Ref<Sprite> icon, int rarity, std::string amount)
        : SharedRewardUIBase(std::move(result), std::move(icon), rarity, std::move(amount)) {}
};

/// Shows no amount.
class RecipeItemRewardUI final : public SharedRewardUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/BluePrintCell"};

    RecipeItemRewardUI(Ref<IRewardResult> result, Ref<Sprite> icon, int rarity)
        : SharedRewardUIBase(std::move(result), std::move(icon), rarity, std::nullopt) {}

    Color GradeColor() const override;
};

/// What the two reward rows share: the cells, their order and the overlay that a tap opens.
class RewardRowBase : public UIObject<EmptyView> {
public:
    void ActivateItem(SharedItemUIBase& cell);

protected:
    RewardRowBase(AnySceneObject parent, bool combine, bool sortItems, bool isActivatable,
                  bool reverseSorting);

    void OnInitialize() override;
    void OnDrop() override;
    /// Makes the cells of `_rewardResults`; `fromResults` says whether the items of the results are shown.
    void CreateRewards(bool fromResults);
    void CloseRewards();
    void OpenInfoOverlay(Ref<IUIObject> overlay);
    virtual void OnItemClicked(SharedItemUIBase& cell) = 0;

    SceneObject& _parent;
    const bool _combine;
    const bool _sortItems;
    const bool _isActivatable;
    const bool _reverseSorting;
    std::vector<Ref<SharedItemUIBase>> _itemsUIList;
    /// The result that each cell was made from.
    std::vector<Ref<IRewardResult>> _cellResults;
    std::vector<Ref<IRewardResult>> _rewardResults;
    Ref<Inventory> _inventory;
    Ref<SpriteAtlas> _atlas;
    Weak<SharedItemUIBase> _currentActivatedItemUI;
    Weak<IUIObject> _itemInfoOverlay;

private:
    void Sort();
};

/// A row of what rewards give, made from rewards that it previews, which never changes the player. The parent
/// is the container that the cells go into; attach the row to it:
///
///     auto row = GetUIManager().CreateUiObjectOn(
///         New<RewardItemsUI>(rewards, View().Rewards, false, true, false, false), View().Rewards, this);
///     row->RewardClicked = [this](int index, IReward& reward) { return Choose(index); };
class RewardItemsUI final : public RewardRowBase {
public:
    RewardItemsUI(std::vector<Ref<IReward>> rewards, AnySceneObject parent, bool combine, bool sortItems,
                  bool isActivatable, bool reverseSorting);

    /// Takes over a tap, when it answers true. Not asked while the row combines.
    std::function<bool(int index, IReward& reward)> RewardClicked;

    void UpdateRewards(std::vector<Ref<IReward>> rewards);
    /// In the order of creation.
    const std::vector<Ref<SharedItemUIBase>>& GetRewardsUI() const { return _itemsUIList; }
    /// Throws KeyNotFoundError for a cell without a reward, as every cell of a combining row.
    IReward& GetItemUIReward(const SharedItemUIBase& cell) const;
    /// Null when no cell shows it.
    SharedItemUIBase* GetItemUI(const IReward& reward) const;

private:
    void OnInitialize() override;
    void OnDrop() override;
    void Build();
    void OnItemClicked(SharedItemUIBase& cell) override;

    std::vector<Ref<IReward>> _rewards;
    OrderedMap<const SharedItemUIBase*, Ref<IReward>> _itemsUIRewards;
};

/// A row of rewards that were already given, with the items that they made.
class RewardResultItemsUI final : public RewardRowBase {
public:
    RewardResultItemsUI(std::vector<Ref<IRewardResult>> rewardResults, AnySceneObject parent, bool combine,
                        bool sortItems, bool isActivatable, bool reverseSorting);

    void UpdateRewards(std::vector<Ref<IRewardResult>> rewardResults);
    const std::vector<Ref<SharedItemUIBase>>& GetItemsUI() const { return _itemsUIList; }

private:
    void OnInitialize() override;
    void OnItemClicked(SharedItemUIBase& cell) override;
};

} // namespace Saltwake::World
