/*
 * Shows details of an item, a reward or a price in a window built on one shared prefab. The base
 * class empties the container, wires both buttons to the same close method and then asks the
 * subclass for its panel. Each subclass only stores its data in the constructor and builds the
 * panel from it later.
 */
#include "World/Game.World/UI/Shared/InfoOverlays.h"

#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/RecipeItem.h"
#include "Shell/Game/Common/GlobalState.h"
#include "World/Game.World/UI/Shared/SharedItemInfoUI.h"

namespace Saltwake::World {

void ItemInfoOverlayUIView::Describe(Fields& fields) {
    fields.Required("FullItemInfoContainer", FullItemInfoContainer);
    fields.Required("CloseButton", CloseButton);
    fields.Required("BackgroundButton", BackgroundButton);
}

void InfoOverlayUIBase::OnInitialize() {
    CanvasUIObject::OnInitialize();
    // Clears what the prefab holds in the container, so that the panel made below is its only
    // content.
    View().FullItemInfoContainer->GetSceneObject().DestroyChildren();
    OnClick(View().CloseButton, {this, &InfoOverlayUIBase::OnCloseButtonClick});
    OnClick(View().BackgroundButton, {this, &InfoOverlayUIBase::OnCloseButtonClick});
    // Called from here and not from the base constructor, where the call could not reach the
    // subclass and its fields would not be set yet.
    CreatePanel(*View().FullItemInfoContainer);
}

void InfoOverlayUIBase::OnCloseButtonClick() {
    GetUIManager().CloseWindow(this, true, false);
}

ItemInfoOverlayUI::ItemInfoOverlayUI(const ItemDescriptionBase& itemDescription, InventoryItem* item)
    : _item(item), _itemDescription(&itemDescription) {
    // The new overlay has not been handed to CreateWindow yet, so the window found here can only
    // be an earlier one.
    CloseOpenOne<ItemInfoOverlayUI>();
}

// A description that is neither a recipe nor an inventory item leaves the container empty. The
// item may be null, as when a price cell opens the overlay for its description alone.
void ItemInfoOverlayUI::CreatePanel(UIRect& container) {
    if (auto* recipe = As<const RecipeItemDescription>(_itemDescription.Get())) {
        GetUIManager().CreateUiObject(New<SharedRecipeItemInfoUI>(*recipe), container, this);
    } else if (auto* description = As<const InventoryItemDescription>(_itemDescription.Get())) {
        Inventory& inventory = Inventory::Of(*GlobalState::Context());
        const auto panel = GetUIManager().CreateUiObject(
            SharedItemInfoUIFactory::CreateInventoryItemInfo(inventory, *description, _item.Get()), container,
            this);
        if (description->Stacked) panel->ShowCounter();
    }
}

SharedRewardInfoOverlayUI::SharedRewardInfoOverlayUI(Ref<IRewardResult> rewardResult)
    : _rewardResult(std::move(rewardResult)) {
    CloseOpenOne<SharedRewardInfoOverlayUI>();
}

void SharedRewardInfoOverlayUI::CreatePanel(UIRect& container) {
    GetUIManager().CreateUiObject(SharedItemInfoUIFactory::CreateSharedRewardInfo(_rewardResult.Get()),
                                  container, this);
}

SharedPriceInfoOverlayUI::SharedPriceInfoOverlayUI(Ref<IPrice> price) : _price(std::move(price)) {
    CloseOpenOne<SharedPriceInfoOverlayUI>();
}

void SharedPriceInfoOverlayUI::CreatePanel(UIRect& container) {
    GetUIManager().CreateUiObject(SharedItemInfoUIFactory::CreateSharedPriceInfo(_price.Get()), container,
                                  this);
}

} // namespace Saltwake::World
