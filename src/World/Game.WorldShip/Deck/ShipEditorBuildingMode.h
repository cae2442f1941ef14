#pragma once

#include "Base/Signal.h"
#include "World/Game.WorldShip/Deck/ShipBuildingModeBase.h"

namespace Saltwake::WorldShip {

/// The deck editor: a tap selects a building and shows its footprint, a press on the selected one drags it by
/// whole cells and the release moves it in the model if it fits, a press elsewhere pans the camera. The
/// building window uninstalls, upgrades and inspects the selected building through it.
class ShipEditorBuildingMode final : public ShipBuildingModeBase, public IShipEditorMode {
public:
    /// A release sooner than this after the press is a tap.
    static constexpr float TapTime = 0.2f;
    static constexpr std::string_view DeleteEffect = "Effects/BuildDeleteVFX";
    static constexpr std::string_view UpgradeEffect = "Effects/BuildUpgradeVFX";

    ShipEditorBuildingMode(HeroPartyView& party, ShipBuildingViews& buildings);

    void Exit() override;
    void Enter() override;
    void Tick(float deltaTime) override;

    /// `BuildingSelected` tells of each change, before the new selection is stored.
    ShipBuildingViewBase* Selected() const { return _selected.Get(); }
    bool HasIntersection() const override { return ShipBuildingModeBase::HasIntersection(); }

    /// Takes the selected building off the deck, into store.
    void UninstallBuilding() override;
    /// After the model has upgraded the building: a view of its new grade replaces the selected one.
    void UpgradeBuilding(ShipBuilding& building) override;
    void ShowNextGradeView(bool show) override;
    /// Zooms onto the selected building, leaving room for a panel of `relativeOffset` (its width over the
    /// canvas's height) on the right.
    void EnableZoomInMode(float relativeOffset) override;
    void DisableZoomInMode() override;

private:
    void SetSelected(ShipBuildingViewBase* view);
    void ApplyPendingMove();
    void RevertSelected();
    void SpawnEffect(std::string_view address, const ShipBuildingViewBase& view) const;
    void OnDrop() override;

    Ref<ShipBuildingViewBase> _selected;
    Weak<VirtualCamera> _editorZoomInVirtualCamera;
    Vector3 _startingEditorCameraPosition;
    Vector3 _previousEditorCameraPosition;
    Ref<HeroPartyView> _party;
    float _pressTime = 0;
    bool _isZoomInMode = false;
};

} // namespace Saltwake::WorldShip
