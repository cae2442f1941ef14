#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/UI/Workshop/ProductionSlotUI.h"
#include "World/Game.World/UI/Workshop/WorkshopAmountChooser.h"
#include "World/Game.World/UI/Workshop/WorkshopWindowUIBase.h"

namespace Saltwake::Models {
class InventoryItem;
class ProductionSlot;
class ShipBuilding;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// The references of "UI/ProductionWindow", "UI/GardenWindow" and "UI/Production/KitchenWindow".
struct ProductionWindowUIView : Component, IView {
    Weak<UIRect> RecipesContent;
    Weak<SceneObject> RecipesPanel;
    Weak<SceneObject> QueuePanel;
    Weak<UIRect> ResourcesContent;
    Weak<UIRect> ProductionSlotsContent;
    Weak<UIRect> CraftingItemContent;
    Weak<SceneObject> ProductionPanel;
    Weak<SceneObject> ProductionTimerPanel;
    Weak<SceneObject> ItemsSelectedPanel;
    Weak<SceneObject> EffectPanel;
    Weak<SceneObject> ItemsMadePanel;
    Weak<SceneObject> ProgressBarPanel;
    Weak<SceneObject> ResourcePanel;
    Weak<SceneObject> EmptyRecipePanel;
    Weak<SceneObject> LockedPanel;
    /// Why Start is greyed, when it is.
    Weak<SceneObject> ShortNote;
    Weak<SceneObject> ButtonsPanel;
    Weak<SceneObject> StopOverlay;
    Weak<SceneObject> FullQueueProduction;
    /// May be absent.
    Weak<SceneObject> ItemInfoPanel;
    Weak<SceneObject> LegendOverlay;
    Weak<Button> CloseButton;
    Weak<Button> StartButton;
    Weak<Button> TakeAllButton;
    Weak<Button> StopButton;
    Weak<Button> TakeButton;
    Weak<Button> RecipesButton;
    Weak<SceneObject> RecipesButtonActive;
    Weak<SceneObject> RecipesButtonPassive;
    Weak<SceneObject> RecipesButtonNotification;
    Weak<Button> QueueButton;
    Weak<SceneObject> QueueButtonActive;
    Weak<SceneObject> QueueButtonPassive;
    Weak<SceneObject> QueueButtonNotification;
    Weak<Button> MinusButton;
    Weak<Button> PlusButton;
    Weak<PointerTrigger> MinusTrigger;
    Weak<PointerTrigger> PlusTrigger;
    Weak<Button> StopOverlayCancelButton;
    Weak<Button> StopOverlayApproveButton;
    Weak<Button> LegendButton;
    Weak<Button> CloseLegendButton;
    Weak<Slider> ItemsCountSlider;
    Weak<Engine::Text> HeaderText;
    Weak<Engine::Text> BuildingLevel;
    Weak<Engine::Text> ItemName;
    Weak<Engine::Text> ItemsCount;
    Weak<Engine::Text> MinItemsAmount;
    Weak<Engine::Text> MaxItemsAmount;
    Weak<Engine::Text> Time;
    Weak<Engine::Text> ItemsProduced;
    Weak<Engine::Text> ItemsOveral;
    Weak<Engine::Text> LockDescription;
    Weak<Engine::Text> QueueTabText;
    Weak<Engine::Text> QueueActiveTabText;
    /// May be absent.
    Weak<Engine::Text> ItemDescription;
    Weak<Engine::Image> ProgressBar;
    Weak<Engine::Image> BuildingImage;
    Weak<ClipPlayer> StartProductionAnimation;

    void Describe(Fields& fields) override;
};

/// The window of a building that makes goods over time. The recipes tab starts a task of the chosen amount in
/// the first free slot; the queue tab shows the slots and takes what is ready or stops a task. It changes the
/// model only through the slots' operations, whose events reach the server and bring the window up to date.
class ProductionWindowUI : public UIObject<ProductionWindowUIView, WorkshopWindowUIBase> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/ProductionWindow"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
    static constexpr float SliderMoveDelay = 0.5f;
    static constexpr float SliderMoveTime = 1.5f;

    /// The building's model path.
    explicit ProductionWindowUI(std::string_view shipBuildingPath);

    ShipBuilding& Building() const { return *_shipBuilding; }
    bool IsQueueMode() const { return _isQueueMode; }
    int CurrentItemsCount() const { return _amount.Count(); }
    void SetCurrentItemsCount(int value) { _amount.SetCount(value); }
    int MaxAmount() const { return _amount.Max(); }
    const OrderedMap<ProductionSlot*, Ref<ProductionSlotUI>>& SlotWidgets() const { return _productionSlots; }
    ProductionSlotUI* SelectedSlot() const { return _currentProductionSlotUI.Get(); }

    static int GetReadyItemsAmount(const ProductionSlot& slot);

protected:
    void OnInitialize() override;
    void OnDrop() override;

    /// The garden's goods are taken only when the whole task is done.
    bool canTakeOnlyWhenAllItemsDone = false;

private:
    void OnCloseButtonClick();
    void OnRecipesButtonClick();
    void OnQueueButtonClick();
    void OnStartButtonClick();
    void OnTakeAllButtonClick();
    void OnTakeButtonClick();
    void OnStopButtonClick();
    void OnStopOverlayCancelButtonClick();
    void OnStopOverlayApproveButtonClick();
    void OnProductionSlotClick(ProductionSlotUI& slotUI);
    void OnSlotChange();
    void OnTick();

    void UpdateState(SharedInventoryItemUIBase& itemUI) override;
    void UpdateCraftingItemSlot(const InventoryItemDescription& itemDescription);
    void UpdateSlider();
    void UpdateTime();
    void UpdateResourcesCount(int count);
    void OnItemsCountChanged(int newCount);
    void SetQueueMode();
    void SetNotQueueMode();
    void UpdateTabs();
    void UpdateQueueTabButton();
    void UpdateProductionSlots();
    void UpdateProductionInfo();
    void UpdateProductionInfoProgress();
    void UpdateButtons();
    /// Adds the ready units of the slot, summed per item, and takes them.
    void TakeInto(ProductionSlot& slot, OrderedMap<InventoryItem*, int>& taken);
    bool IsTakeable(const ProductionSlot& slot) const;

    Ref<ShipBuilding> _shipBuilding;
    OrderedMap<ProductionSlot*, Ref<ProductionSlotUI>> _productionSlots;
    Weak<ProductionSlotUI> _currentProductionSlotUI;
    bool _isQueueMode = false;
    int _freeSlotsCount = 0;
    WorkshopAmountChooser<ProductionWindowUIView> _amount;
};

/// The kitchen's window: the production window in a template of its own.
class KitchenWindowUI final : public ProductionWindowUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Production/KitchenWindow"};

    explicit KitchenWindowUI(std::string_view shipBuildingPath) : ProductionWindowUI(shipBuildingPath) {}
};

/// The garden's window: a bed gives its crop only when the whole task has grown, and a legend tells the
/// beds apart.
class GardenProductionWindowUI final : public ProductionWindowUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/GardenWindow"};

    explicit GardenProductionWindowUI(std::string_view shipBuildingPath);

private:
    void OnInitialize() override;
    void OnLegendButtonClick();
    void OnCloseLegendButtonClick();
};

} // namespace Saltwake::World
