/*
 * Asks the player to confirm deleting a set of inventory entries and previews what their
 * disintegration returns. The constructor copies the candidates, initialization builds a cell for
 * each and computes the returned rewards, and those results are kept for the overlay shown on
 * confirmation. Confirming issues the commands, raises `Confirmed`, and then closes the window at
 * once or, when something is returned, after the reward overlay has hidden. Cancelling closes it
 * without issuing commands.
 */
#include "World/Game.World/UI/Inventory/InventoryDeleteConfirmWindowUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Grid.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Drops/DesintegrationDescription.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/ItemCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/Views/RewardPreview.h"

namespace Saltwake::World {

void InventoryDeleteConfirmWindowUIView::Describe(Fields& fields) {
    fields.Required("ItemsContainer", ItemsContainer);
    fields.Required("ReturnedItemsPanel", ReturnedItemsPanel);
    fields.Required("ReturnedItemsContainer", ReturnedItemsContainer);
    fields.Required("ConfirmButton", ConfirmButton);
    fields.Required("CancelButton", CancelButton);
}

InventoryDeleteConfirmWindowUI::InventoryDeleteConfirmWindowUI(Inventory& inventory,
                                                               const DeleteCandidates& deleteCandidates)
    : _inventory(&inventory) {
    // Description, item and amount are taken out of each candidate, so the window does not go back
    // to the caller's collection later.
    for (const auto& [candidate, amount] : deleteCandidates)
        _candidates.push_back({&candidate->Description(), candidate->Item(), amount});
}

void InventoryDeleteConfirmWindowUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    InventoryDeleteConfirmWindowUIView& view = View();
    // Children left in the prefab's containers would appear beside the real cells and be counted
    // by `CenterContainer`.
    view.ItemsContainer->GetSceneObject().DestroyChildren();
    view.ReturnedItemsContainer->GetSceneObject().DestroyChildren();
    OnClick(view.ConfirmButton.Get(), {this, &InventoryDeleteConfirmWindowUI::OnConfirmButtonClick});
    OnClick(view.CancelButton.Get(), {this, &InventoryDeleteConfirmWindowUI::OnCancelButtonClick});

    bool returnsSomething = false;
    for (const auto& [description, item, amount] : _candidates) {
        // One candidate with a disintegration path is enough to show the returned items panel.
        returnsSomething = returnsSomething || !description->Desintegration.empty();
        const auto cell = SharedItemUIFactory::Create(*_inventory, *description, item.Get());
        GetUIManager().CreateUiObject(cell, *view.ItemsContainer, this);
        // The cell shows the amount to be deleted, which may be less than the whole stack.
        cell->OverrideAmountText(std::to_string(amount));
        Listen(cell, &SharedInventoryItemUIBase::Clicked,
               {this, &InventoryDeleteConfirmWindowUI::OnItemClick});
    }
    // Must follow the loop, because the width is worked out from the number of children.
    CenterContainer(*view.ItemsContainer);
    view.ReturnedItemsPanel->SetActive(returnsSomething);
    // Leaving here keeps `_rewardResults` unset, and that is how confirmation knows to close
    // without an overlay.
    if (!returnsSomething) return;

    std::vector<Ref<IRewardResult>> results;
    for (const Candidate& candidate : _candidates) {
        const std::string& path = candidate.Description->Desintegration;
        if (path.empty()) continue;
        const auto description =
            PathUtil::GetDescription<DesintegrationDescription>(*GlobalState::Context(), path);
        // For more than one unit the reward is calculated for the whole amount, giving one
        // combined result per candidate rather than one per unit.
        results.push_back(candidate.Amount > 1
                              ? RewardPreview::CalculateCombined(*description->Reward, candidate.Amount)
                              : RewardPreview::Calculate(*description->Reward));
    }
    // Kept so that the overlay after confirmation shows the same results as this preview.
    _rewardResults = results;
    GetUIManager().CreateUiObjectOn(
        New<RewardResultItemsUI>(results, *view.ReturnedItemsContainer, true, true, false, false),
        *view.ReturnedItemsContainer, this);
    CenterContainer(*view.ReturnedItemsContainer);
}

// Shifts a row that is wider than its parent by half of the excess. Five cells of 100 with spacing
// 10 and no padding take 540; in a parent 400 wide the shift is 70. Three cells take 320, the
// shift would be -40, and the container stays put. The formula treats all children as a single
// row.
void InventoryDeleteConfirmWindowUI::CenterContainer(UIRect& container) {
    auto* grid = container.GetSceneObject().GetComponent<Grid>();
    SceneObject* parent = container.GetSceneObject().Parent();
    if (!grid || !parent) return;
    const auto count = static_cast<float>(container.GetSceneObject().Children().size());
    const float width = UIRect::Of(*parent).Size().x;
    const float shift = (grid->CellSize().x * count + grid->Spacing().x * (count - 1) + grid->Padding().Left +
                         grid->Padding().Right - width) *
                        0.5f;
    if (shift > 0) container.SetAnchoredPosition(container.AnchoredPosition() + Vector2{shift, 0});
}

void InventoryDeleteConfirmWindowUI::OnItemClick(SharedInventoryItemUIBase& cell) {
    GetUIManager().CreateWindow(New<ItemInfoOverlayUI>(cell.Description(), cell.Item()), false, false);
}

void InventoryDeleteConfirmWindowUI::OnCancelButtonClick() {
    GetUIManager().CloseWindow(this, true);
}

void InventoryDeleteConfirmWindowUI::OnConfirmButtonClick() {
    // The window can stay open under the overlay after confirming, so a second press must not
    // issue the commands again.
    if (std::exchange(_confirmed, true)) return;
    for (const auto& [description, item, amount] : _candidates) {
        // A candidate without an item is listed in the window but gets no command.
        if (item) InventoryDesintegrateItemCommand::Create(*item, amount);
    }
    // Raised after the commands are created and before the window starts to close, so listeners
    // run while it still exists.
    Confirmed();
    if (_rewardResults) {
        // The panel of what came back is this window's own, and goes with it when the window is closed from
        // outside, as on a voyage; once the player has confirmed it and it has faded, the window closes.
        const auto overlay = GetUIManager().CreateUiObject(
            New<RewardOverlayUI>(*_rewardResults, true, true, false, true), GetSceneObject(), this);
        // The window is the overlay's owner, so it waits for the overlay to hide before closing
        // itself.
        Listen(overlay, &IUIObject::Hidden, [this](IUIObject&) { GetUIManager().CloseWindow(this, true); });
    } else {
        GetUIManager().CloseWindow(this, true);
    }
}

void InventoryDeleteConfirmWindowUI::OnDrop() {
    Confirmed.Clear();
    CanvasUIObject::OnDrop();
}

} // namespace Saltwake::World
