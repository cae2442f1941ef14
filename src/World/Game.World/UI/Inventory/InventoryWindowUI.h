/*
 * Declares the inventory window, its prefab references and the map of cells it works on. The
 * window holds its cells strongly in _items, one list per category, while the selection and the
 * info panel are weak and can vanish on their own. Which category is on show and whether delete
 * mode is running are plain state that most handlers consult, so they have to be updated before
 * the methods that read them are called.
 */
#pragma once

#include "Base/OrderedMap.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Items/ItemTypes.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class AudioSource;
}

namespace Saltwake::Models {
class Inventory;
class InventoryItem;
class UseItem;
struct InventoryHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class InventoryDeleteModeUI;
class SharedInventoryItemUIBase;
class SharedItemInfoUIBase;

/// The cells of each category, in the order they are shown.
using CategoryCells = OrderedMap<ItemCategory, std::vector<Ref<SharedInventoryItemUIBase>>>;

/// The references of "UI/InventoryWindow".
struct InventoryWindowUIView : Component, IView {
    Weak<UIRect> CellsContent;
    // Holds the cells of the categories not on show. New cells are created here too, and returning
    // to a tab takes them back out instead of building them again.
    Weak<UIRect> Cache;
    Weak<UIRect> Info;
    Weak<SceneObject> NoItemsText;
    Weak<SceneObject> ConsumableSelection;
    Weak<SceneObject> EquipmentSelection;
    Weak<SceneObject> MatsSelection;
    Weak<SceneObject> CursedSelection;
    Weak<SceneObject> HeroUpgradeSelection;
    Weak<SceneObject> QuestSelection;
    Weak<Button> EquipmentButton;
    Weak<Button> ConsumableButton;
    Weak<Button> MatsButton;
    Weak<Button> HeroUpgradeButton;
    Weak<Button> CursedButton;
    Weak<Button> QuestButton;
    Weak<Button> DeleteButton;
    Weak<Button> CloseButton;
    Weak<Button> UseButton;
    Weak<Engine::Text> Header;
    Weak<Engine::Text> CategoryText;
    Weak<Engine::Text> GoldAmount;
    Weak<Engine::Text> CapacityValue;

    void Describe(Fields& fields) override;
};

/// What the player carries, a category at a time, with the details of the chosen item. From here a consumable
/// is used and items are broken down; the window itself changes nothing and follows the inventory's events.
class InventoryWindowUI final : public CanvasUIObject<InventoryWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InventoryWindow"};
    static constexpr std::string_view SlotLevel = "Shipyard_Slot_Level";
    static constexpr std::string_view DesintegrationTutor = "DesintegrationTutor";

    explicit InventoryWindowUI(Inventory& inventory);

    ItemCategory ActiveCategory() const { return _activeCategory; }
    // Null when nothing is selected, as in an empty category or after the selected cell was
    // removed.
    SharedInventoryItemUIBase* SelectedItem() const { return _selectedItem.Get(); }
    // After initialization there is a list for each category except None. An empty one may simply
    // not have been opened yet, so it does not prove that the player has no such items.
    const CategoryCells& Items() const { return _items; }
    InventoryDeleteModeUI* DeleteMode() const { return _inventoryDeleteModeUI.Get(); }

    // Does nothing for the category already shown unless updateContentAnyway is true.
    void ShowCategory(ItemCategory category, bool updateContentAnyway);

private:
    void OnInitialize() override;
    void OnDrop() override;

    void OnClose();
    /// The category tabs.
    void OnEquipmentClick();
    void OnConsumableClick();
    void OnMatsClick();
    void OnHeroUpgradeClick();
    void OnCursedClick();
    void OnQuestClick();
    void OnDeleteClick();
    void OnUseButtonClick();
    void OnSelect(SharedInventoryItemUIBase& cell);
    void OnItemUse(UseItem& useItem);
    void OnPutItem(const InventoryHandlerArgs& args);
    void OnRemoveItem(const InventoryHandlerArgs& args);
    void OnDeleteModeDropped();

    void ActivateCategory(ItemCategory category, bool activate);
    void CreateCategory(ItemCategory category);
    Ref<SharedInventoryItemUIBase> CreateItemUI(InventoryItem& item);
    void SortCategory(ItemCategory category);
    void DeactivateAllItems();
    void UpdateWindowView();
    void UpdateCapacity();
    void UpdateGold();
    void UpdateCategoryTitle(ItemCategory category);
    void CreateItemInfo(SharedInventoryItemUIBase& cell);
    void UpdateUseButtonState(UseItem& useItem);
    void PlayUseSound(UseItem& useItem);
    void CheckToShowDesintegrationTutor();

    const Ref<Inventory> _inventory;
    CategoryCells _items;
    OrderedMap<ItemCategory, Weak<SceneObject>> _categoriesArrows;
    // None lasts only until OnInitialize shows Equipment.
    ItemCategory _activeCategory = ItemCategory::None;
    Weak<SharedInventoryItemUIBase> _selectedItem;
    Weak<SharedItemInfoUIBase> _itemInfo;
    // Non-null exactly while delete mode runs; it is reset when that object reports Dropped or
    // this window is dropped.
    Ref<InventoryDeleteModeUI> _inventoryDeleteModeUI;
    // Found on the window's own scene object or added there, so it needs no release of its own.
    Weak<AudioSource> _oneShotAudioSource;
};

/// Opens the inventory over whatever is open; none when one is open already.
Ref<InventoryWindowUI> OpenInventoryWindow();

} // namespace Saltwake::World
