/*
 * Declares the view that is filled from the prefab and the deck editor window that works on it.
 * OnInitialize obtains the models and the editor mode that the other methods rely on, so it must
 * run before any handler is called. The signals let outside listeners follow the steps of
 * building, while the selected building is the state that the handlers share.
 */
#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class AudioClip;
class Button;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class Inventory;
class ShipBuilding;
class ShipBuildingCollection;
struct InventoryItemDescription;
} // namespace Saltwake::Models

namespace Saltwake::WorldShip {

class IShipBuildingView;
class IShipEditorMode;
class InfoBuildingUI;
class ShipModeBase;
class ShipView;
class UpgradeBuildingUI;

// Scene objects are held weakly, so the view does not keep them alive. Each member is bound by
// name in Describe; a new one needs a line there or it stays empty.
struct ShipBuildingWindowUIView : Component, IView {
    Weak<SceneObject> HaveBuildingsNotification;
    Weak<SceneObject> DeleteBuildingsNotification;
    Weak<SceneObject> WindowContent;
    Weak<SceneObject> BuildingTextPanel;
    Weak<SceneObject> MaxPanel;
    Weak<SceneObject> BuildButtonNotification;
    Weak<SceneObject> UpgradeButtonNotification;
    Weak<SceneObject> ApproveOverlay;
    Weak<Engine::Button> CloseButton;
    Weak<Engine::Button> BuildButton;
    Weak<Engine::Button> DeleteButton;
    Weak<Engine::Button> DeleteApproveButton;
    Weak<Engine::Button> DeleteCancelButton;
    Weak<Engine::Button> UpgradeButton;
    Weak<Engine::Button> InfoButton;
    Weak<Engine::Text> BuildingName;
    Weak<Engine::Text> LevelText;
    Weak<Engine::Text> ProductionApproveHeader;
    Weak<Engine::Text> ProductionApproveText;
    Weak<Engine::Text> CabinApproveHeader;
    Weak<Engine::Text> CabinApproveText;
    // Held by a strong reference, unlike the scene objects, and may be empty.
    Ref<AudioClip> DestroySound;

    void Describe(Fields& fields) override;
};

/// The deck editor's window. It follows the building selected on the deck, shows its name and level, and
/// builds, removes, upgrades and describes buildings through its side panels; its markers tell of a stored
/// building, of one that can be afforded, and of an upgrade that can be paid.
class ShipBuildingWindowUI final : public CanvasInteractableUIObject<ShipBuildingWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/EditorBuildingMode"};
    // Compared with a building's key to choose which check is made before removal.
    static constexpr std::string_view Cabin = "Cabin";
    // A localization key, not the text itself; the looked-up text follows the level number.
    static constexpr std::string_view BuildingLevelId = "Production_BuildingLevel";

    explicit ShipBuildingWindowUI(ShipView& shipView);

    // Sent last, when the new-building panel is open and the ship has been told to change mode.
    // OnDrop clears this signal and the next two.
    Signal<ShipBuildingWindowUI&> BuildButtonClicked;
    Signal<ShipBuildingWindowUI&> NewBuildingBuildButtonClicked;
    // Passed on from the overlay's own approve signal.
    Signal<ShipBuildingWindowUI&> ApproveButtonClicked;

    // Null while nothing is selected.
    ShipBuilding* SelectedBuilding() const { return _currentSelectedBuilding.Get(); }

    void OnCloseButtonClick();
    void OnBuildButtonClick();
    void OnDeleteButtonClick();
    void OnDeleteApproveButtonClick();
    void OnDeleteCancelButtonClick();
    void OnUpgradeButtonClick();
    void OnInfoButtonClick();
    void OnBuildingSelect(IShipBuildingView* view);
    void UpdateState(ShipBuilding* building);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnUpdate();
    // The parameters are ignored because the whole collection is walked again.
    void OnBuildingsChange(const CoreParams&) { UpdateBuildButtonState(false); }
    void UpdateBuildButtonState(bool firstTime);
    void ShowApprove(bool cabin);
    void DeleteCurrentBuilding();
    void CreateUpgradePanel(bool showAnimation);
    void CreateInfoPanel(bool showAnimation);
    void OnBuildClick();
    void OnBuildingUpgrade();
    void OnItemSelect(const InventoryItemDescription& description);
    void OnInternalUIObjectClose();

    Ref<ShipView> _shipView;
    Ref<Inventory> _inventory;
    Ref<ShipBuildingCollection> _buildings;
    Ref<ShipBuilding> _currentSelectedBuilding;
    Ref<ShipModeBase> _editorModeObject;
    // Points into the object held by _editorModeObject, so the two must be set together.
    IShipEditorMode* _editorMode = nullptr;
};

} // namespace Saltwake::WorldShip
