/*
 * Runs the Approve and Cancel overlay on top of the ship's current mode. Each update asks that
 * mode for a refusal key, and the one answer both enables Approve and picks the hint. Either
 * button closes the overlay and returns the ship to the editor mode, with Approve building in
 * between.
 */
#include "World/Game.WorldShip/Deck/ApplyBuildingOverlayUI.h"

#include "Engine/Scene/Fields.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.WorldShip/Deck/ShipNewBuildingMode.h"
#include "World/Game.WorldShip/ShipView.h"

namespace Saltwake::WorldShip {

namespace {

// Null while the ship is in some other mode, so each caller tests the result before using it.
ShipNewBuildingMode* NewMode(ShipView& view) {
    return As<ShipNewBuildingMode>(view.CurrentMode());
}

} // namespace

void ApplyBuildingOverlayUIView::Describe(Fields& fields) {
    fields.Required("CancelButton", CancelButton);
    fields.Required("ApproveButton", ApproveButton);
    fields.Required("Hint", Hint);
}

ApplyBuildingOverlayUI::ApplyBuildingOverlayUI(ShipView& shipView) : _shipView(&shipView) {}

void ApplyBuildingOverlayUI::OnInitialize() {
    InteractableUIObject::OnInitialize();
    OnClick(View().ApproveButton.Get(), {this, &ApplyBuildingOverlayUI::OnApprove});
    OnClick(View().CancelButton.Get(), {this, &ApplyBuildingOverlayUI::OnCancel});
    LoopOn(Loops::Update, {this, &ApplyBuildingOverlayUI::OnTick});
    Play();
}

void ApplyBuildingOverlayUI::OnTick() {
    ShipNewBuildingMode* mode = NewMode(*_shipView);
    if (!mode) return;
    const std::string refusal = mode->RefusalKey();
    View().ApproveButton->SetInteractable(refusal.empty());
    View().Hint->SetKey(refusal.empty() ? "ApplyBuilding_Hint" : refusal);
}

void ApplyBuildingOverlayUI::OnApprove() {
    // The model is asked first: a refused place or price keeps the overlay, whose hint says why.
    if (ShipNewBuildingMode* mode = NewMode(*_shipView); mode && !mode->RefusalKey().empty()) {
        // Refreshes the button and hint at once, so they agree with the refusal just found.
        OnTick();
        return;
    }
    ApproveButtonClicked();
    // Held on the stack so that the steps after the close do not read a member of the closed
    // overlay.
    const Ref<ShipView> shipView = _shipView;
    GetUIManager().CloseUiObject(this, false);
    // Back to the editor also should the model still refuse, so the deck is never left without a way on.
    try {
        if (ShipNewBuildingMode* mode = NewMode(*shipView)) mode->BuildApprove();
    } catch (...) {
        // The mode is restored before the rethrow, so the error still reaches the caller.
        shipView->SetMode(ShipViewMode::EditorMode, true, true);
        throw;
    }
    shipView->SetMode(ShipViewMode::EditorMode, true, true);
}

void ApplyBuildingOverlayUI::OnCancel() {
    const Ref<ShipView> shipView = _shipView;
    GetUIManager().CloseUiObject(this, false);
    shipView->SetMode(ShipViewMode::EditorMode, true, true);
}

void ApplyBuildingOverlayUI::OnDrop() {
    ApproveButtonClicked.Clear();
    InteractableUIObject::OnDrop();
}

} // namespace Saltwake::WorldShip
