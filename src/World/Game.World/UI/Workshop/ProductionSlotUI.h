#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Inventory;
class ProductionSlot;
} // namespace Saltwake::Models

namespace Saltwake::World {

class SharedInventoryItemUIBase;

/// The references of "UI/ProductionSlot".
struct ProductionSlotUIView : Component, IView {
    Weak<SceneObject> FreeState;
    Weak<SceneObject> ProductionState;
    Weak<SceneObject> LockedState;
    Weak<SceneObject> Selected;
    Weak<UIRect> ItemContent;
    Weak<SceneObject> TimerPanel;
    Weak<SceneObject> DonePanel;
    Weak<SceneObject> Notification;
    Weak<Button> SlotButton;
    Weak<Engine::Text> ItemName;
    Weak<Engine::Text> Time;
    Weak<Engine::Text> ItemsDone;
    Weak<Engine::Text> ItemsMax;

    void Describe(Fields& fields) override;
};

/// One production slot of a building in the queue tab: locked, free, working (with the time left) or done.
/// It follows its own slot's events.
class ProductionSlotUI final : public UIObject<ProductionSlotUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/ProductionSlot"};

    explicit ProductionSlotUI(ProductionSlot& slot);

    Signal<ProductionSlotUI&> Clicked;

    ProductionSlot& Slot() const { return *_slot; }
    /// The product's cell of the slot's task; null while the slot is idle.
    SharedInventoryItemUIBase* ItemUI() const { return _itemUI.Get(); }

    /// Whether every unit of the slot's task is ready.
    static bool AllDone(const ProductionSlot& slot);

    void SelectSlot(bool isSelect);
    void UpdateState();
    void UpdateSlotText();

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnItemsReady();
    void OnGetItems();
    void OnCancel();
    void OnTaskAdd();
    void OnSlotButtonClick();
    void OnTick();

    const Ref<ProductionSlot> _slot;
    Ref<Inventory> _inventory;
    Ref<SharedInventoryItemUIBase> _itemUI;
};

} // namespace Saltwake::World
