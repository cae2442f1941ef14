#pragma once

#include "Base/Signal.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/ShipLinks.h"

namespace Saltwake::Engine {
class ClipPlayer;
}
namespace Saltwake::Models {
class Inventory;
struct InventoryItemDescription;
class ShipBuilding;
} // namespace Saltwake::Models
namespace Saltwake::World {
class SharedInventoryItemUIBase;
class SharedMatItemUI;
} // namespace Saltwake::World

namespace Saltwake::WorldShip {

class ShipView;

/// The references of "UI/Ship/BuildingCell".
struct BuildingSlotUIView : Component, IView {
    Weak<SceneObject> Selected;
    Weak<SceneObject> Locked;
    Weak<SceneObject> LockIcon;
    Weak<SceneObject> Installed;
    Weak<SceneObject> ReadyToAdd;
    Weak<Engine::Button> Button;
    Weak<Engine::Image> Image;

    void Describe(Fields& fields) override;
};

/// One building in the list of the new-building panel: its icon, and marks for chosen, locked or too dear,
/// already on the deck, and waiting in store.
class BuildingSlotUI final : public UIObject<BuildingSlotUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/BuildingCell"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    Signal<BuildingSlotUI&> Clicked;

    explicit BuildingSlotUI(ShipBuilding& building);

    ShipBuilding& Building() const { return *_building; }
    bool Selected() const { return _selected; }
    bool Locked() const { return _locked; }
    bool Installed() const { return _installed; }
    bool ReadyToAdd() const { return _readyToAdd; }

    void SetSelected(bool selected);
    void SetInstalled(bool installed);
    /// `blocked` for a building whose requirement fails; `highPrice` for one that costs more than is held.
    void SetLocked(bool blocked, bool highPrice);
    void SetReadyToAdd(bool ready);
    void UpdateState() {}

private:
    void OnInitialize() override;
    void OnDrop() override;

    Ref<ShipBuilding> _building;
    bool _selected = false;
    bool _locked = false;
    bool _installed = false;
    bool _readyToAdd = false;
};

/// The references of "UI/Ship/NewBuilding".
struct NewBuildingUIView : Component, IView {
    Weak<UIRect> BuildingsContent;
    /// The price: its gold, and the materials beside it.
    Weak<SceneObject> MaterialsPanel;
    /// Stands in for the price of a building that costs nothing.
    Weak<SceneObject> FreePanel;
    Weak<SceneObject> GoldPrice;
    Weak<Text> GoldAmount;
    Weak<UIRect> MaterialsContent;
    Weak<SceneObject> LockPanel;
    Weak<SceneObject> InstallPanel;
    Weak<Button> BackButton;
    Weak<Button> BuildButton;
    Weak<Text> BuildingName;
    Weak<Text> BuildingInfo;
    Weak<Text> LockText;
    Weak<ClipPlayer> Animation;

    void Describe(Fields& fields) override;
};

/// The deck editor's panel for adding a building: every building as a cell, the chosen one's name,
/// description, materials and lock, and Back and Build. Build starts the placement on the deck once the
/// panel has slid away. While it is open the ship is in the new-building mode, locked.
class NewBuildingUI final : public InteractableUIObject<NewBuildingUIView>, public INewBuildingUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/NewBuilding"};
    static constexpr std::string_view AppearAnimation = "RightOverlayDialogAppear";
    static constexpr std::string_view HideAnimation = "RightOverlayDialogHide";

    // `Built` and `Closed` come when the panel has slid away, before it closes; `ItemSelected` for a
    // material.

    NewBuildingUI(Inventory& inventory, ShipView& shipView);

    /// In the order shown.
    const std::vector<Ref<BuildingSlotUI>>& Cells() const { return _cells; }
    BuildingSlotUI* SelectedCell() const { return _currentSelectedBuildingSlot.Get(); }
    const std::vector<Ref<SharedMatItemUI>>& Materials() const { return _buildMatsUI; }

    /// The order of the list: in store first, then what can be built and paid, what cannot be paid, what
    /// is locked, and last what stands on the deck; within each, by the ship's level that it needs.
    static std::vector<ShipBuilding*> SortBuildings(std::vector<ShipBuilding*> buildings);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void InitializeBuildingSlots();
    void OnBuildingSlotClick(BuildingSlotUI& cell);
    void UpdateInfo();
    void UpdateMaterials();
    void UpdateButtonBlock();
    void OnMatItemClick(SharedInventoryItemUIBase& widget);
    void OnBackButtonClick();
    void OnBuildButtonClick();
    Routine BackRoutine();
    Routine BuildRoutine(std::string buildingKey);
    Routine PlayHide();

    Ref<Inventory> _inventory;
    Ref<ShipView> _shipView;
    Ref<BuildingSlotUI> _currentSelectedBuildingSlot;
    std::vector<Ref<BuildingSlotUI>> _cells;
    std::vector<Ref<SharedMatItemUI>> _buildMatsUI;
    bool _leaving = false;
};

} // namespace Saltwake::WorldShip
