#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "World/Game.WorldShip/ShipLinks.h"

namespace Saltwake::WorldShip {

class ShipView;

/// The references of "UI/Ship/ApplyBuildingPosition".
struct ApplyBuildingOverlayUIView : Component, IView {
    Weak<Button> CancelButton;
    Weak<Button> ApproveButton;
    /// What to do, or why Approve is greyed.
    Weak<Engine::Text> Hint;

    void Describe(Fields& fields) override;
};

/// Approve and Cancel while a new building is being placed. Approve is open only while it overlaps nothing.
class ApplyBuildingOverlayUI final : public InteractableUIObject<ApplyBuildingOverlayUIView>,
                                     public IApplyBuildingOverlayUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/ApplyBuildingPosition"};

    // `ApproveButtonClicked` comes first of all when Approve is pressed.

    explicit ApplyBuildingOverlayUI(ShipView& shipView);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnTick();
    void OnApprove();
    void OnCancel();

    Ref<ShipView> _shipView;
};

} // namespace Saltwake::WorldShip
