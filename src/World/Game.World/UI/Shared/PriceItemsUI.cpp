/*
 * Turns prices into rows of clickable cells. PriceItemsUI unfolds the given prices, makes an item
 * or currency cell for each and answers a tap by asking the owner first and opening an info
 * overlay otherwise. ResourcesForUpgradeUI splits a single price into a gold line and a set of
 * material cells and only forwards taps. Both throw their cells away and build new ones when the
 * price changes, so held amounts are read again at that point.
 */
#include "World/Game.World/UI/Shared/PriceItemsUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"

namespace Saltwake::World {

namespace {

// Null entries are skipped and compound prices are split, so positions in the result can differ
// from those in the caller's vector. If the first of two prices splits into two parts, the second
// price ends up at index 2.
std::vector<Ref<IPrice>> Unfold(const std::vector<Ref<IPrice>>& prices) {
    std::vector<Ref<IPrice>> leaves;
    for (const Ref<IPrice>& price : prices) {
        if (price) leaves = PriceUtil::Decompose(*price, std::move(leaves));
    }
    return leaves;
}

} // namespace

// The currency cell.

SharedPriceUIBase::SharedPriceUIBase(Ref<IPrice> price, Ref<Sprite> icon, int rarity)
    : _price(std::move(price)), _icon(std::move(icon)) {
    SetRarity(rarity);
}

void SharedPriceUIBase::OnInitialize() {
    SharedItemUIBase::OnInitialize();
    OnClick(View().Button, [this] { Clicked(*this); });
    View().Image->SetSprite(_icon);
}

void SharedPriceUIBase::OnDrop() {
    Clicked.Clear();
    SharedItemUIBase::OnDrop();
}

SimpleResourcePriceUI::SimpleResourcePriceUI(Ref<IPrice> price, Ref<Sprite> icon, int rarity, int amount)
    : SharedPriceUIBase(std::move(price), std::move(icon), rarity), _amount(amount) {}

void SimpleResourcePriceUI::OnInitialize() {
    SharedPriceUIBase::OnInitialize();
    // Compared with the price's own currency, whichever that is.
    const int held = CastTo<SimpleResourcePrice>(Price()).Resource().GetAmount();
    View().Amount->SetText(SimpleResourcesViewUtil::GetGoldCost(_amount, held));
}

// The row.

PriceItemsUI::PriceItemsUI(const std::vector<Ref<IPrice>>& prices, AnySceneObject parent, bool combine,
                           bool sortItems)
    : _prices(Unfold(prices)), _parent(parent.Require()), _combine(combine), _sortItems(sortItems) {}

void PriceItemsUI::OnInitialize() {
    UIObject::OnInitialize();
    _atlas = SharedIcons::Atlas();
    _inventory = &Inventory::Of(*GlobalState::Context());
    // Comes last because it needs both the atlas and the inventory set above.
    CreatePrices();
}

void PriceItemsUI::OnDrop() {
    ItemClicked = nullptr;
    // The player may have closed the overlay already, so it is closed here only if it is still
    // alive.
    if (_itemInfoOverlay && _itemInfoOverlay->Alive())
        GetUIManager().CloseWindow(_itemInfoOverlay.Get(), true, false);
    UIObject::OnDrop();
}

// Appends to the cell list, so the list has to be empty on entry; UpdatePrices clears it first.
void PriceItemsUI::CreatePrices() {
    for (const Ref<IPrice>& price : _prices) {
        if (auto* itemPrice = As<InventoryItemPrice>(price.Get())) {
            const InventoryItemDescription& description = itemPrice->ItemDescription();
            auto cell = GetUIManager().CreateUiObject(
                SharedItemUIFactory::Create(*_inventory, description,
                                            _inventory->FindItemByDescription(description)),
                _parent, this);
            cell->OverrideAmountTextWithReqAmount(itemPrice->GetAmount());
            Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &PriceItemsUI::OnItemPriceClicked});
            _itemsUIList.push_back(cell);
        } else if (auto* currency = As<SimpleResourcePrice>(price.Get())) {
            const auto& view =
                ViewBag::Get<SimpleResourceViewDescription>(currency->Resource().Description());
            auto cell = GetUIManager().CreateUiObject(
                New<SimpleResourcePriceUI>(price, SharedIcons::Find(*_atlas, view.Icon), view.Rarity,
                                           currency->GetAmount()),
                _parent, this);
            Listen(cell, &SharedPriceUIBase::Clicked, {this, &PriceItemsUI::OnCurrencyPriceClicked});
            _itemsUIList.push_back(cell);
        }
    }
    // The map is keyed by cell address, so it is valid only as long as these cells live and is
    // cleared together with them.
    if (!_combine) {
        for (size_t index = 0; index < _itemsUIList.size() && index < _prices.size(); ++index)
            _itemsUIPrices[_itemsUIList[index].Get()] = _prices[index];
    }
    if (!_sortItems) return;
    // Sorting works on a separate vector of pointers. The cell list itself keeps its creation
    // order, which AskOwner uses to find the price of a cell.
    std::vector<SharedItemUIBase*> sorted;
    for (const Ref<SharedItemUIBase>& cell : _itemsUIList) sorted.push_back(cell.Get());
    std::ranges::stable_sort(sorted, {}, &SharedItemUIBase::Rarity);
    // Each cell is put at the front in turn, so the last one placed, the rarest, ends up first.
    // Rarities 1, 3, 2 are sorted to 1, 2, 3 and appear as 3, 2, 1; cells of equal rarity appear
    // in reverse order of creation.
    for (SharedItemUIBase* cell : sorted) GetUIManager().SetUiObjectIndex(cell, 0);
}

// True means that the owner has handled the tap and no overlay should open. A combined row never
// asks, and neither does a row without a handler. The index given to the owner counts unfolded
// prices.
bool PriceItemsUI::AskOwner(const SharedItemUIBase& cell) {
    if (!ItemClicked || _combine) return false;
    const auto position = std::ranges::find_if(
        _itemsUIList, [&](const Ref<SharedItemUIBase>& each) { return each.Get() == &cell; });
    const auto index = static_cast<size_t>(position - _itemsUIList.begin());
    return index < _prices.size() && ItemClicked(static_cast<int>(index), *_prices[index]);
}

void PriceItemsUI::OnItemPriceClicked(SharedInventoryItemUIBase& cell) {
    // The null item makes the overlay describe the kind of item rather than the stack the player
    // holds.
    if (!AskOwner(cell)) OpenInfoOverlay(New<ItemInfoOverlayUI>(cell.Description(), nullptr));
}

void PriceItemsUI::OnCurrencyPriceClicked(SharedPriceUIBase& cell) {
    if (!AskOwner(cell)) OpenInfoOverlay(New<SharedPriceInfoOverlayUI>(&cell.Price()));
}

void PriceItemsUI::OpenInfoOverlay(Ref<IUIObject> overlay) {
    // Remembered so that OnDrop can close the window, which would otherwise outlive the row that
    // opened it.
    _itemInfoOverlay = GetUIManager().CreateWindow(overlay, false, false).Get();
}

void PriceItemsUI::UpdatePrices(const std::vector<Ref<IPrice>>& prices) {
    // The cells are closed while the list still holds them; clearing it first would leave nothing
    // to close them by.
    for (const Ref<SharedItemUIBase>& cell : _itemsUIList) GetUIManager().CloseUiObject(cell.Get());
    _itemsUIList.clear();
    _prices = Unfold(prices);
    _itemsUIPrices.Clear();
    CreatePrices();
}

// The block of the upgrade overlays.

void ResourcesForUpgradeUIView::Describe(Fields& fields) {
    fields.Required("ItemsContent", ItemsContent);
    fields.Required("GoldRoot", GoldRoot);
    fields.Required("CoinPlayer", CoinPlayer);
    fields.Required("PriceAmount", PriceAmount);
}

ResourcesForUpgradeUI::ResourcesForUpgradeUI(Ref<IPrice> price) : _price(std::move(price)) {}

void ResourcesForUpgradeUI::OnInitialize() {
    UIObject::OnInitialize();
    // Removes the template's own children, so that only cells made by UpdatePrice fill the
    // container.
    View().ItemsContent->GetSceneObject().DestroyChildren();
    IContext& context = *GlobalState::Context();
    _resources = &context.GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    _inventory = &Inventory::Of(context);
    // The resources and the inventory must be set before this call, which reads both.
    UpdatePrice();
}

void ResourcesForUpgradeUI::OnDrop() {
    for (const Ref<SharedMatItemUI>& cell : _itemUIs) GetUIManager().CloseUiObject(cell.Get());
    ItemClicked.Clear();
    UIObject::OnDrop();
}

// Call it only after initialization, since UpdatePrice uses the view, the resources and the
// inventory. The price must not be null because it is dereferenced there.
void ResourcesForUpgradeUI::UpdateState(Ref<IPrice> price) {
    _price = std::move(price);
    UpdatePrice();
}

void ResourcesForUpgradeUI::UpdatePrice() {
    // Hidden first and shown again only for a positive amount, so a free upgrade or one paid
    // purely in items has no gold line.
    View().GoldRoot->SetActive(false);
    for (const Ref<SimpleResourcePrice>& currency : PriceUtil::Filter<SimpleResourcePrice>(*_price)) {
        if (currency->GetAmount() <= 0) continue;
        View().GoldRoot->SetActive(true);
        View().PriceAmount->SetText(
            SimpleResourcesViewUtil::GetGoldCost(currency->GetAmount(), (*_resources)["gold"].GetAmount()));
    }

    // Old cells are closed before new ones are made, or repeated updates would pile up cells in
    // the container.
    for (const Ref<SharedMatItemUI>& cell : _itemUIs) GetUIManager().CloseUiObject(cell.Get());
    _itemUIs.clear();
    const std::vector<Ref<InventoryItemPrice>> items = PriceUtil::Filter<InventoryItemPrice>(*_price);
    // The container is switched off when no items are needed. A price of 500 gold alone shows the
    // gold line and hides this part.
    View().ItemsContent->GetSceneObject().SetActive(!items.empty());
    for (const Ref<InventoryItemPrice>& itemPrice : items) {
        const InventoryItemDescription& description = itemPrice->ItemDescription();
        auto cell = GetUIManager().CreateUiObject(
            New<SharedMatItemUI>(*_inventory, description, _inventory->FindItemByDescription(description)),
            View().ItemsContent, this);
        cell->OverrideAmountTextWithReqAmount(itemPrice->GetAmount());
        Listen(cell, &SharedInventoryItemUIBase::Clicked,
               [this](SharedInventoryItemUIBase& clicked) { ItemClicked(clicked); });
        _itemUIs.push_back(cell);
    }
}

} // namespace Saltwake::World
