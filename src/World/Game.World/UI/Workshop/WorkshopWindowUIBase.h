#pragma once

#include "Base/OrderedMap.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/Slider.h"
#include "Model/Game.Models/Items/PriceInfo.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Inventory;
struct InventoryItemDescription;
struct RecipeDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

struct InventoryItemViewDescription;
class InventoryItemDescriptionsUI;
class SharedInventoryItemUIBase;
class SharedItemUIBase;
class SharedMatItemUI;

/// What the craft and production windows do alike: while open they hide the HUD's common parts and its
/// resource bar; they list a bench's or a building's recipes, those that can be made first; they show the
/// chosen recipe's product and materials in cells that open the item's info; and they wire the amount
/// chooser's controls. A window fills the list with `InitializeRecipes` and hears each newly chosen recipe
/// through `UpdateState`.
class WorkshopWindowUIBase : public CanvasUIObjectBase {
public:
    /// The products in their ranked order, as the list shows them.
    const std::vector<const InventoryItemDescription*>& SortedRecipes() const { return _sortedRecipes; }
    SharedInventoryItemUIBase* SelectedRecipe() const { return _currentSelectedRecipeUI.Get(); }
    InventoryItemDescriptionsUI& RecipeList() const { return *_inventoryItemsUI; }

protected:
    void OnInitialize() override;
    void OnDrop() override;

    /// The newly chosen recipe's cell.
    virtual void UpdateState(SharedInventoryItemUIBase& itemUI) = 0;

    /// Lists these recipes' products under `content`, ranks them and chooses the first.
    void InitializeRecipes(const std::vector<RecipeDescription*>& recipes, UIRect& content);
    /// Ranks the listed recipes again, greying out and locking their cells, and shows them in that order.
    void UpdateRecipesSlots();
    /// The cell of the product under `content`, in place of the one before.
    void ShowProduct(const InventoryItemDescription& product, UIRect& content);
    /// A cell for each material of the chosen recipe under `content`, in place of those before.
    void ShowMaterials(UIRect& content);
    RecipeDescription& SelectedRecipeDescription() const;
    /// The window's constructor sets this: it places a product among others of its rank and rarity.
    void SetRecipeOrder(int (*order)(const InventoryItemDescription& product)) { _order = order; }

    /// Minus and plus step the chooser, and sweep its slider while they are held.
    template <class Chooser, class View>
    void WireAmountChooser(Chooser& amount, View& view) {
        OnClick(view.MinusButton.Get(), [&amount, &view] { amount.Step(view, -1); });
        OnClick(view.PlusButton.Get(), [&amount, &view] { amount.Step(view, 1); });
        Listen(view.MinusTrigger, &PointerTrigger::Down,
               [&amount](const PointerEvent&) { amount.HoldMinus(true); });
        Listen(view.MinusTrigger, &PointerTrigger::Up,
               [&amount](const PointerEvent&) { amount.HoldMinus(false); });
        Listen(view.PlusTrigger, &PointerTrigger::Down,
               [&amount](const PointerEvent&) { amount.HoldPlus(true); });
        Listen(view.PlusTrigger, &PointerTrigger::Up,
               [&amount](const PointerEvent&) { amount.HoldPlus(false); });
        Listen(view.ItemsCountSlider, &Slider::Changed,
               [&amount, &view](float value) { amount.Slide(view, value); });
    }

    OrderedMap<const InventoryItemDescription*, const InventoryItemViewDescription*> _recipesItems;
    OrderedMap<const InventoryItemDescription*, RecipeDescription*> _recipes;
    OrderedMap<Ref<SharedMatItemUI>, InventoryItemsPriceInfo> _resourcesUIs;
    Ref<InventoryItemDescriptionsUI> _inventoryItemsUI;
    Weak<SharedInventoryItemUIBase> _currentSelectedRecipeUI;
    Ref<Inventory> _inventory;
    Ref<SharedInventoryItemUIBase> _craftingItemSlotUI;

private:
    void OnItemActivate(SharedItemUIBase& itemUI);
    void OnItemClick(SharedInventoryItemUIBase& itemUI);

    int (*_order)(const InventoryItemDescription& product) = nullptr;
    std::vector<const InventoryItemDescription*> _sortedRecipes;
};

} // namespace Saltwake::World
