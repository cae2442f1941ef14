/*
 * Builds rows of reward cells, either from rewards that are only previewed or from results that
 * were already given. Both rows fill `_rewardResults` and call CreateRewards, which makes one cell
 * for each result it can show and keeps that result at the same index in `_cellResults`. Sorting
 * moves the cells on screen but leaves these lists in creation order, so a tapped cell is found by
 * its position in them. An update closes the old cells before it replaces the data and builds
 * again. A tap normally ends in an information overlay, which the row closes when it is dropped.
 */
#include "World/Game.World/UI/Shared/RewardItemsUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Essentials/RewardResult.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Items/RecipeItem.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityViewDescription.h"
#include "World/Game.World/ViewDescriptions/RecipeItemViewDescription.h"
#include "World/Game.World/Views/RewardPreview.h"
#include "World/Game.World/Views/RewardsViewUtil.h"

namespace Saltwake::World {

// The cells.

SharedRewardUIBase::SharedRewardUIBase(Ref<IRewardResult> result, Ref<Sprite> icon, int rarity,
                                       std::optional<std::string> amount)
    : _rewardResult(std::move(result)), _icon(std::move(icon)), _amount(std::move(amount)) {
    SetRarity(rarity);
}

void SharedRewardUIBase::OnInitialize() {
    SharedItemUIBase::OnInitialize();
    // The button only raises the cell's own signal; the row that made the cell listens to it and
    // decides what a tap does.
    OnClick(View().Button, [this] { Clicked(*this); });
    View().Image->SetSprite(_icon);
    // Without an amount the text is set to empty, which replaces whatever the template had there.
    View().Amount->SetText(_amount.value_or(""));
}

void SharedRewardUIBase::OnDrop() {
    // Listeners are let go before the base takes the cell down.
    Clicked.Clear();
    SharedItemUIBase::OnDrop();
}

Color RecipeItemRewardUI::GradeColor() const {
    // SharedRecipeItemInfoUI paints its blueprint image in the same color, so the cell and its
    // panel match.
    return RarityDescription().RecipeColor;
}

// The rows.

RewardRowBase::RewardRowBase(AnySceneObject parent, bool combine, bool sortItems, bool isActivatable,
                             bool reverseSorting)
    : _parent(parent.Require()), _combine(combine), _sortItems(sortItems), _isActivatable(isActivatable),
      _reverseSorting(reverseSorting) {}

// Derived rows call this before they make cells, because CreateRewards dereferences both the
// inventory and the atlas.
void RewardRowBase::OnInitialize() {
    UIObject::OnInitialize();
    _inventory = &Inventory::Of(*GlobalState::Context());
    _atlas = SharedIcons::Atlas();
}

void RewardRowBase::OnDrop() {
    // The overlay is a window of its own, held weakly, so it is closed here explicitly, and only
    // if it is still alive.
    if (_itemInfoOverlay && _itemInfoOverlay->Alive())
        GetUIManager().CloseWindow(_itemInfoOverlay.Get(), true, false);
    UIObject::OnDrop();
}

void RewardRowBase::CreateRewards(bool fromResults) {
    // Combining replaces the list, so from here on the results need not line up with the rewards
    // they came from.
    if (_combine) _rewardResults = RewardsViewUtil::CombineRewardResults(_rewardResults);
    for (const Ref<IRewardResult>& result : _rewardResults) {
        if (!result) continue;
        Ref<IRewardResult> shown = result;
        // A composite gets a single cell, which stands for its first part: one with three parts
        // shows part 0. The part, not the composite, is what goes into `_cellResults`.
        if (auto* composite = As<CompositeRewardResult>(result.Get())) shown = At(composite->Results(), 0);

        Ref<SharedItemUIBase> cell;
        std::string amount;
        if (auto* item = As<InventoryAddItemRewardResult>(shown.Get())) {
            const auto& description = CastTo<const InventoryItemDescription>(item->Collection->Description());
            // Only results already given pass their item on; a preview passes null, and the cell
            // is made from the description alone.
            auto itemCell = SharedItemUIFactory::Create(*_inventory, description,
                                                        fromResults ? item->Item.Get() : nullptr);
            cell = itemCell;
            amount = std::to_string(item->Amount);
            GetUIManager().CreateUiObject(itemCell, _parent, this);
            // The text is the amount of this reward: a result of 5 pieces shows 5.
            itemCell->OverrideAmountText(amount);
            Listen(itemCell, &SharedInventoryItemUIBase::Clicked, {this, &RewardRowBase::OnItemClicked});
        }
        if (!cell) {
            Ref<SharedRewardUIBase> rewardCell;
            if (auto* reputation = As<FactionReputationRewardResult>(shown.Get())) {
                const auto& view = ViewBag::Get<FactionViewDescription>(reputation->Faction->Description());
                rewardCell = New<ReputationRewardUI>(shown, SharedIcons::Find(*_atlas, view.Icon),
                                                     view.Rarity, std::to_string(reputation->Reputation));
            } else if (auto* resource = As<SimpleResourceRewardResult>(shown.Get())) {
                const auto& view =
                    ViewBag::Get<SimpleResourceViewDescription>(resource->Resource->Description());
                rewardCell = New<SimpleResourceRewardUI>(shown, SharedIcons::Find(*_atlas, view.Icon),
                                                         view.Rarity, std::to_string(resource->Amount));
            } else if (auto* blueprint = As<RecipeItemRewardResult>(shown.Get())) {
                // A blueprint takes its rarity from the item description, while factions and
                // currencies take theirs from the view description.
                const ItemDescriptionBase& description = blueprint->Collection->Description();
                const auto& view = ViewBag::Get<RecipeItemViewDescription>(description);
                rewardCell =
                    New<RecipeItemRewardUI>(shown, SharedIcons::Find(*_atlas, view.Icon), description.Rarity);
            } else {
                // A result of another kind gets no cell and no entry in either list, which keeps
                // the two lists parallel.
                continue;
            }
            GetUIManager().CreateUiObject(rewardCell, _parent, this);
            Listen(rewardCell, &SharedRewardUIBase::Clicked, {this, &RewardRowBase::OnItemClicked});
            cell = rewardCell;
        }
        // Both lists grow together, one entry per cell; RewardResultItemsUI::OnItemClicked relies
        // on equal indexes.
        _itemsUIList.push_back(cell);
        _cellResults.push_back(shown);
    }
    if (_sortItems) Sort();
}

// Works on a copy of the pointers, so `_itemsUIList` keeps the order of creation. Cells with
// rarities 1, 3 and 2 are sorted to 1, 2, 3 and, moved to the front one by one, appear as 3, 2, 1.
// Cells of equal rarity therefore appear in reverse order of creation.
void RewardRowBase::Sort() {
    std::vector<SharedItemUIBase*> sorted;
    for (const Ref<SharedItemUIBase>& cell : _itemsUIList) sorted.push_back(cell.Get());
    std::ranges::stable_sort(sorted, [](const SharedItemUIBase* first, const SharedItemUIBase* second) {
        const bool firstReputation = As<const ReputationRewardUI>(first) != nullptr,
                   secondReputation = As<const ReputationRewardUI>(second) != nullptr;
        // Reputation sorts last whatever its rarity, so it ends up at the front of the row, or at
        // the end when the sorting is reversed.
        if (firstReputation != secondReputation) return secondReputation;
        return first->Rarity() < second->Rarity();
    });
    if (_reverseSorting) std::ranges::reverse(sorted);
    // Each goes to the front in turn, so the row shows the sequence backwards.
    for (SharedItemUIBase* cell : sorted) GetUIManager().SetUiObjectIndex(cell, 0);
}

// The active cell is forgotten as well, so that the next ActivateItem does not try to deactivate a
// closed one.
void RewardRowBase::CloseRewards() {
    for (const Ref<SharedItemUIBase>& cell : _itemsUIList) GetUIManager().CloseUiObject(cell.Get());
    _itemsUIList.clear();
    _cellResults.clear();
    _currentActivatedItemUI = nullptr;
}

// Keeps at most one cell active. Activating the cell that is already active switches it off and on
// again.
void RewardRowBase::ActivateItem(SharedItemUIBase& cell) {
    if (_currentActivatedItemUI) _currentActivatedItemUI->Activate(false, false);
    cell.Activate(true, false);
    _currentActivatedItemUI = &cell;
}

void RewardRowBase::OpenInfoOverlay(Ref<IUIObject> overlay) {
    _itemInfoOverlay = GetUIManager().CreateWindow(overlay, false, false).Get();
}

RewardItemsUI::RewardItemsUI(std::vector<Ref<IReward>> rewards, AnySceneObject parent, bool combine,
                             bool sortItems, bool isActivatable, bool reverseSorting)
    : RewardRowBase(parent, combine, sortItems, isActivatable, reverseSorting), _rewards(std::move(rewards)) {
}

void RewardItemsUI::OnInitialize() {
    RewardRowBase::OnInitialize();
    // Build needs the inventory and the atlas that the base has just fetched.
    Build();
}

void RewardItemsUI::OnDrop() {
    // Releases the owner's callback together with whatever it captured.
    RewardClicked = nullptr;
    RewardRowBase::OnDrop();
}

void RewardItemsUI::Build() {
    _rewardResults.clear();
    // Only a preview: showing a reward must not draw from the saved random streams.
    for (const Ref<IReward>& reward : _rewards) _rewardResults.push_back(RewardPreview::Calculate(*reward));
    CreateRewards(false);
    _itemsUIRewards.Clear();
    // A cell of a combined row may stand for several rewards, so the map stays empty;
    // GetItemUIReward then throws and GetItemUI returns null.
    if (_combine) return;
    for (size_t index = 0; index < _itemsUIList.size() && index < _rewards.size(); ++index)
        _itemsUIRewards[_itemsUIList[index].Get()] = _rewards[index];
}

void RewardItemsUI::UpdateRewards(std::vector<Ref<IReward>> rewards) {
    // Comes first, because it closes the cells through the lists that Build fills again.
    CloseRewards();
    _rewards = std::move(rewards);
    Build();
}

IReward& RewardItemsUI::GetItemUIReward(const SharedItemUIBase& cell) const {
    // The local reference ends with the call, but the map holds the reward too, so the returned
    // reference lasts until the rewards are updated.
    const Ref<IReward> reward = _itemsUIRewards.GetOr(&cell);
    if (!reward) throw KeyNotFoundError("The cell shows no single reward");
    return *reward;
}

// Compares addresses, so an equal reward in another object is not found. The cast is needed
// because the map's keys are pointers to const.
SharedItemUIBase* RewardItemsUI::GetItemUI(const IReward& reward) const {
    for (const auto& [cell, cellReward] : _itemsUIRewards) {
        if (cellReward.Get() == &reward) return const_cast<SharedItemUIBase*>(cell);
    }
    return nullptr;
}

void RewardItemsUI::OnItemClicked(SharedItemUIBase& cell) {
    // The cell is activated before the owner is asked, so it stays marked even when the owner
    // takes over the tap and no overlay opens.
    if (_isActivatable) ActivateItem(cell);
    if (RewardClicked && !_combine) {
        const auto position = std::ranges::find_if(
            _itemsUIList, [&](const Ref<SharedItemUIBase>& each) { return each.Get() == &cell; });
        const auto index = static_cast<size_t>(position - _itemsUIList.begin());
        if (index < _rewards.size() && RewardClicked(static_cast<int>(index), *_rewards[index])) return;
    }
    if (auto* itemCell = As<SharedInventoryItemUIBase>(&cell)) {
        OpenInfoOverlay(New<ItemInfoOverlayUI>(itemCell->Description(), nullptr));
    } else {
        // CreateRewards makes only inventory item cells and cells derived from SharedRewardUIBase,
        // so the cast fits whatever is left here.
        OpenInfoOverlay(New<SharedRewardInfoOverlayUI>(&CastTo<SharedRewardUIBase>(cell).RewardResult()));
    }
}

RewardResultItemsUI::RewardResultItemsUI(std::vector<Ref<IRewardResult>> rewardResults, AnySceneObject parent,
                                         bool combine, bool sortItems, bool isActivatable,
                                         bool reverseSorting)
    : RewardRowBase(parent, combine, sortItems, isActivatable, reverseSorting) {
    // The list is a member of the base, so it can't be set in the initializer list of this class.
    _rewardResults = std::move(rewardResults);
}

void RewardResultItemsUI::OnInitialize() {
    RewardRowBase::OnInitialize();
    CreateRewards(true);
}

void RewardResultItemsUI::UpdateRewards(std::vector<Ref<IRewardResult>> rewardResults) {
    CloseRewards();
    _rewardResults = std::move(rewardResults);
    CreateRewards(true);
}

void RewardResultItemsUI::OnItemClicked(SharedItemUIBase& cell) {
    const auto position = std::ranges::find_if(
        _itemsUIList, [&](const Ref<SharedItemUIBase>& each) { return each.Get() == &cell; });
    // A composite's cell shows its first part, and that is what the panel describes.
    OpenInfoOverlay(New<SharedRewardInfoOverlayUI>(_cellResults.at(position - _itemsUIList.begin())));
}

} // namespace Saltwake::World
