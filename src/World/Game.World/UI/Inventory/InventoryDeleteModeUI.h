/*
 * Declares the mode that picks inventory cells to break down, together with its prefab references
 * and the ordered map from grid cell to units. Candidates belong to the grid's cells, while the
 * basket holds separate copies that come and go with it. Three pointers track the current cell,
 * the current copy and the last grid cell clicked, so that closing the basket can return to the
 * grid's own selection.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"

namespace Saltwake::World {

/// The picked cells with the units of each that go, in the order of picking.
using DeleteCandidates = OrderedMap<SharedInventoryItemUIBase*, int>;

/// The references of "UI/InventoryDeleteBlock".
struct InventoryDeleteModeUIView : Component, IView {
    Weak<SceneObject> BasketBackground;
    Weak<SceneObject> BasketCells;
    Weak<UIRect> BasketCellsContent;
    Weak<SceneObject> DeleteAmountGroup;
    Weak<SceneObject> TopPanelBackground;
    Weak<Button> MinusButton;
    Weak<Button> PlusButton;
    Weak<Button> MaxButton;
    Weak<Button> BackButton;
    Weak<Button> BasketInButton;
    Weak<Button> BasketOutButton;
    Weak<Button> DeleteButton;
    Weak<Button> BackgroundScreenButton;
    Weak<PointerTrigger> MinusTrigger;
    Weak<PointerTrigger> PlusTrigger;
    Weak<Engine::Text> Amount;
    Weak<Engine::Text> Info1Text;
    Weak<Engine::Text> SelAmountText;

    void Describe(Fields& fields) override;
};

class InventoryDeleteConfirmWindowUI;

/// Picks items of the inventory window's grid to break down, with how many units of each; a basket shows
/// them all. It marks the window's own cells and undoes every mark when it closes.
class InventoryDeleteModeUI final : public UIObject<InventoryDeleteModeUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InventoryDeleteBlock"};
    // How long a button must be held before the amount starts to run, in the unit of the frame
    // delta.
    static constexpr float AutoEnumerateDelay = 0.5f;
    // The time a held button takes to run through a whole stack: 60 units go by at 20 per unit of
    // time.
    static constexpr float AutoEnumerateTime = 3.0f;

    InventoryDeleteModeUI(Inventory& inventory, CategoryCells& items,
                          SharedInventoryItemUIBase* selectedItem);

    void Select(SharedInventoryItemUIBase& cell);
    void HideAmountGroup();
    void MarkBlockedItems();

    const DeleteCandidates& Candidates() const { return _deleteCandidates; }
    const std::vector<Ref<SharedInventoryItemUIBase>>& BasketItems() const { return _basketItems; }
    SharedInventoryItemUIBase* Selected() const { return _selected; }

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnUpdate();

    void OnButtonMinusClick();
    void OnButtonPlusClick();
    void OnButtonMaxClick();
    void OnButtonBackClick();
    void OnBasketInClick();
    void OnBasketOutClick();
    void OnButtonDeleteClick();
    void OnSelect(SharedInventoryItemUIBase& copy);
    void OnBasketDeselect(SharedInventoryItemUIBase& copy);
    void OnInventoryDeleteConfirm();

    void SetSelectedAmount(int amount);
    void UpdateAmountButtons();
    void UpdateSelectAmountText();
    void MarkItemToBeDestroyed(bool set, SharedInventoryItemUIBase* candidate);
    void UpdateDeleteAmountValue(SharedInventoryItemUIBase* candidate);
    void DeactivateAllBasketItems();
    SharedInventoryItemUIBase* FindDeleteCandidateByBasketItem(SharedInventoryItemUIBase& copy);
    SharedInventoryItemUIBase* FindBasketItemByDeleteCandidate(SharedInventoryItemUIBase& candidate);
    void UnmarkBlockedItems();
    void UnselectAllItems();
    void CloseBasketItems();

    // Not owned; the map has to outlive this object.
    CategoryCells& _items;
    DeleteCandidates _deleteCandidates;
    // Filled when the basket opens and emptied when it closes.
    std::vector<Ref<SharedInventoryItemUIBase>> _basketItems;
    const Ref<Inventory> _inventory;
    Ref<InventoryDeleteConfirmWindowUI> _inventoryDeleteConfirm;
    // The grid cell that the amount controls act on, even with the basket open. It may be set
    // without being a candidate.
    SharedInventoryItemUIBase* _selected = nullptr;
    // The active copy in the basket, null while the basket is closed.
    SharedInventoryItemUIBase* _selectedBasketItem = nullptr;
    // The last grid cell given to Select. The basket leaves it alone, so OnBasketOutClick can
    // restore _selected from it.
    SharedInventoryItemUIBase* _activeInventoryItem = nullptr;
    bool _plusButtonPressed = false;
    bool _minusButtonPressed = false;
    float _plusButtonPressedElapsed = 0;
    float _minusButtonPressedElapsed = 0;
    // The amount when plus or minus went down, from which a held run is counted.
    int _whenPressedItemsCount = 0;
    // The cell to preselect, kept referenced until the drop.
    Ref<SharedInventoryItemUIBase> _firstSelectedItem;
};

} // namespace Saltwake::World
