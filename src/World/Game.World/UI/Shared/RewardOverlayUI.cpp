/*
 * Shows what the player received, from one of three sources that the constructor settles: rewards
 * to preview, results already given, or inventory items with amounts. OnInitialize clears the
 * content rectangle and builds the matching reward row in it, followed by a list of the items.
 * Confirming closes the overlay and then lets the window that shows new heroes have its turn, if a
 * handler for it is set.
 */
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Shared/SharedWindows.h"

namespace Saltwake::World {

void RewardOverlayUIView::Describe(Fields& fields) {
    fields.Required("ItemsContent", ItemsContent);
    fields.Required("Vfx", Vfx);
    fields.Required("ConfirmButton", ConfirmButton);
    fields.Required("RewardsClip", RewardsClip);
}

RewardOverlayUI::RewardOverlayUI(std::vector<Ref<IReward>> rewards, bool combine, bool sortItems,
                                 bool isActivatable, bool isPlaySound)
    : _rewards(std::move(rewards)), _combine(combine), _sortItems(sortItems), _isActivatable(isActivatable),
      _isPlaySound(isPlaySound) {}

RewardOverlayUI::RewardOverlayUI(std::vector<Ref<IRewardResult>> rewardResults, bool combine, bool sortItems,
                                 bool isActivatable, bool isPlaySound)
    : _rewardResults(std::move(rewardResults)), _combine(combine), _sortItems(sortItems),
      _isActivatable(isActivatable), _isPlaySound(isPlaySound) {}

// Leaves both optionals empty and all flags false, so no reward row is made and no sound is
// played.
RewardOverlayUI::RewardOverlayUI(OrderedMap<InventoryItem*, int> rewardItems)
    : _itemsAmount(std::move(rewardItems)) {}

void RewardOverlayUI::OnInitialize() {
    UIObject::OnInitialize();
    UIRect& content = *View().ItemsContent;
    // Whatever the template has in the container goes first, so that only the new cells are shown.
    content.GetSceneObject().DestroyChildren();
    View().Vfx->SetActive(true);
    OnClick(View().ConfirmButton, {this, &RewardOverlayUI::OnConfirmButtonClick});

    // Tests whether a list was given, not whether it has entries: an empty list of rewards still
    // makes its row.
    if (_rewards) {
        CreateChildOn<RewardItemsUI>(content, *_rewards, content, _combine, _sortItems, _isActivatable,
                                     false);
    } else if (_rewardResults) {
        CreateChildOn<RewardResultItemsUI>(content, *_rewardResults, content, _combine, _sortItems,
                                           _isActivatable, false);
    }
    std::vector<InventoryItem*> items;
    for (const auto& [item, amount] : _itemsAmount) items.push_back(item);
    // Made for every source; with rewards or results `_itemsAmount` is empty, and so is this list.
    const auto list =
        CreateChildOn<InventoryItemsUI>(content, Inventory::Of(*GlobalState::Context()), items, false);
    Listen(list, &ItemsUIBase::ItemClicked, {this, &RewardOverlayUI::OnItemClicked});
    // Each cell gets the amount from the map: an entry of 3 shows 3, however many the player
    // holds.
    for (const auto& [item, amount] : _itemsAmount) list->ChangeAmount(*item, std::to_string(amount));

    if (_isPlaySound) AudioSourcePool::Instance().Play(View().RewardsClip, 1, 0);
}

void RewardOverlayUI::OnItemClicked(SharedItemUIBase& cell) {
    auto& itemCell = CastTo<SharedInventoryItemUIBase>(cell);
    GetUIManager().CreateWindow(New<ItemInfoOverlayUI>(itemCell.Description(), itemCell.Item()), false,
                                false);
}

void RewardOverlayUI::OnConfirmButtonClick() {
    // Closed before the handler runs, so what it opens does not appear while this overlay is still
    // up. Nothing of this object is used afterwards.
    GetUIManager().CloseUiObject(this);
    if (const auto& showNewHeroes = SharedWindows::Instance().ShowPendingNewHeroes) showNewHeroes();
}

} // namespace Saltwake::World
