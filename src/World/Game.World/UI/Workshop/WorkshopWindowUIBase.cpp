/*
 * Runs the recipe list and the product and material cells of a workshop window, from hiding the
 * HUD on opening to restoring it on drop. OnInitialize must come before InitializeRecipes, which
 * needs the inventory. A product's description is the key that leads from a list cell back to its
 * recipe. Activating another cell goes to the window's UpdateState; this class reads the current
 * selection but leaves setting it to the window.
 */
#include "World/Game.World/UI/Workshop/WorkshopWindowUIBase.h"

#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Workshop/WorkshopUtil.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

namespace Saltwake::World {

void WorkshopWindowUIBase::OnInitialize() {
    CanvasUIObjectBase::OnInitialize();
    UIActivityController::ActivateCommonUI(false);
    GetUIManager().SuspendMainScreenUIObject(WorldScreenTypes::Resources);
    _inventory = &Inventory::Of(*GlobalState::Context());
}

// Undoes both HUD changes of OnInitialize and lets go of the cells and the list before the base
// class drops the window.
void WorkshopWindowUIBase::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    GetUIManager().ResumeMainScreenUIObject(WorldScreenTypes::Resources);
    _resourcesUIs.Clear();
    _craftingItemSlotUI = nullptr;
    _inventoryItemsUI = nullptr;
    CanvasUIObjectBase::OnDrop();
}

void WorkshopWindowUIBase::InitializeRecipes(const std::vector<RecipeDescription*>& recipes,
                                             UIRect& content) {
    std::vector<const InventoryItemDescription*> products;
    for (RecipeDescription* recipe : recipes) {
        const InventoryItemDescription& product = ItemsViewUtil::GetItemDescriptionFromRecipe(*recipe);
        _recipesItems.Add(&product, &ViewBag::Get<InventoryItemViewDescription>(product));
        _recipes.Add(&product, recipe);
        products.push_back(&product);
    }
    _inventoryItemsUI = GetUIManager().CreateUiObjectOn(
        New<InventoryItemDescriptionsUI>(*_inventory, products, true), content, this);
    // Connected before the first product is activated below, so that this initial choice can be
    // heard too. With no recipes nothing is activated and no selection is made.
    Listen(_inventoryItemsUI, &ItemsUIBase::ItemActivated, {this, &WorkshopWindowUIBase::OnItemActivate});
    UpdateRecipesSlots();
    if (!_sortedRecipes.empty()) _inventoryItemsUI->ActivateItem(*_sortedRecipes.front());
}

void WorkshopWindowUIBase::UpdateRecipesSlots() {
    // The ranking greys and locks the cells in the existing list, so the list must have been
    // created by now.
    _sortedRecipes = WorkshopUtil::ShowRanked(
        WorkshopUtil::RankRecipes(_recipes, *_inventoryItemsUI, *_inventory), *_inventoryItemsUI, _order);
}

// Needs a chosen recipe: the selection is dereferenced without a check, and its product must be a
// key of `_recipes`.
RecipeDescription& WorkshopWindowUIBase::SelectedRecipeDescription() const {
    return *_recipes.At(&_currentSelectedRecipeUI->Description());
}

void WorkshopWindowUIBase::OnItemActivate(SharedItemUIBase& itemUI) {
    auto& cell = CastTo<SharedInventoryItemUIBase>(itemUI);
    // Activating the cell already chosen changes nothing, so the window does not start over on the
    // same recipe.
    if (_currentSelectedRecipeUI.Get() == &cell) return;
    UpdateState(cell);
}

void WorkshopWindowUIBase::ShowProduct(const InventoryItemDescription& product, UIRect& content) {
    // The reference is null before the first product, and it can outlast a cell that was already
    // closed, hence both checks.
    if (_craftingItemSlotUI && _craftingItemSlotUI->Alive())
        GetUIManager().CloseUiObject(_craftingItemSlotUI.Get(), true);
    _craftingItemSlotUI = GetUIManager().CreateUiObject(
        SharedItemUIFactory::Create(*_inventory, product, nullptr), content, this);
    Listen(_craftingItemSlotUI, &SharedInventoryItemUIBase::Clicked,
           {this, &WorkshopWindowUIBase::OnItemClick});
    _craftingItemSlotUI->ShowAmountBlock(false);
}

void WorkshopWindowUIBase::ShowMaterials(UIRect& content) {
    // The old cells are closed while the map still refers to them; clearing it first would leave
    // none to close.
    for (const auto& [cell, price] : _resourcesUIs) {
        if (cell->Alive()) GetUIManager().CloseUiObject(cell.Get(), true);
    }
    _resourcesUIs.Clear();
    for (const InventoryItemsPriceInfo& material : SelectedRecipeDescription().Price) {
        const auto cell = GetUIManager().CreateUiObject(
            New<SharedMatItemUI>(*_inventory, material.Description,
                                 _inventory->FindItemByDescription(material.Description)),
            content, this);
        Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &WorkshopWindowUIBase::OnItemClick});
        // The price stays beside its cell so that ShowMaterialAmounts can scale it by the chosen
        // count: a price of 3 at a count of 4 shows 12.
        _resourcesUIs.Add(cell, material);
    }
}

void WorkshopWindowUIBase::OnItemClick(SharedInventoryItemUIBase& itemUI) {
    // The first flag leaves the workshop window unhidden behind the item's info.
    GetUIManager().CreateWindow(New<ItemInfoOverlayUI>(itemUI.Description(), nullptr), false, false);
}

} // namespace Saltwake::World
