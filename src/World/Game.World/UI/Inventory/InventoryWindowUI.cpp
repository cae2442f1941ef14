/*
 * Shows the inventory by category, with a detail panel for the selected cell, and keeps both in
 * step with the inventory while the window is open. ShowCategory is the hub: it parks the old
 * category's cells, then ActivateCategory builds the new list on first need, moves its cells into
 * view and selects the first through OnSelect. Put and remove events edit the same lists in
 * _items, whether or not their category is on show. Delete mode is a child object whose presence
 * changes how selection works, and when it ends the current category is laid out again.
 * OnInitialize has to seed _items before the first ShowCategory, and OnDrop undoes its changes to
 * the rest of the screen.
 */
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"

#include "Base/Strings.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Inventory/InventoryDeleteModeUI.h"
#include "World/Game.World/UI/Inventory/InventoryUseConsumableWindowUI.h"
#include "World/Game.World/UI/Shared/SharedItemInfoUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shop/ShopTutorials.h"
#include "World/Game.World/ViewDescriptions/ShipUpgradeViewDescription.h"
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

namespace Saltwake::World {

namespace {

// Seeds _items with one empty list per category. A category missing here has no list, so OnPutItem
// and OnRemoveItem would pass over its items.
constexpr std::array<ItemCategory, 6> CategoryOrder{ItemCategory::Consumable,  ItemCategory::Equipment,
                                                    ItemCategory::Mats,        ItemCategory::Cursed,
                                                    ItemCategory::HeroUpgrade, ItemCategory::Quest};

/// The rank of a hero-upgrade item among its kind.
int KeyRank(std::string_view key) {
    // Matching is case-sensitive and the first hit wins: a key with both "soulStone" and "Mask"
    // ranks 1. Lower ranks are shown first, and a key that matches nothing ranks 4, behind the
    // rest.
    if (key.find("soulStone") != std::string_view::npos) return 1;
    if (key.find("Book") != std::string_view::npos) return 2;
    if (key.find("Mask") != std::string_view::npos) return 3;
    return 4;
}

} // namespace

void InventoryWindowUIView::Describe(Fields& fields) {
    fields.Required("CellsContent", CellsContent);
    fields.Required("Cache", Cache);
    fields.Required("Info", Info);
    fields.Required("NoItemsText", NoItemsText);
    fields.Required("ConsumableSelection", ConsumableSelection);
    fields.Required("EquipmentSelection", EquipmentSelection);
    fields.Required("MatsSelection", MatsSelection);
    fields.Required("CursedSelection", CursedSelection);
    fields.Required("HeroUpgradeSelection", HeroUpgradeSelection);
    fields.Required("QuestSelection", QuestSelection);
    fields.Required("EquipmentButton", EquipmentButton);
    fields.Required("ConsumableButton", ConsumableButton);
    fields.Required("MatsButton", MatsButton);
    fields.Required("HeroUpgradeButton", HeroUpgradeButton);
    fields.Required("CursedButton", CursedButton);
    fields.Required("QuestButton", QuestButton);
    fields.Required("DeleteButton", DeleteButton);
    fields.Required("CloseButton", CloseButton);
    fields.Required("UseButton", UseButton);
    fields.Required("Header", Header);
    fields.Required("CategoryText", CategoryText);
    fields.Required("GoldAmount", GoldAmount);
    fields.Required("CapacityValue", CapacityValue);
}

// Observing starts here, before the view exists, which is why both handlers test HasView() before
// they touch a widget.
InventoryWindowUI::InventoryWindowUI(Inventory& inventory) : _inventory(&inventory) {
    Observe(inventory, inventory.Categories().ItemRemoved, &InventoryWindowUI::OnRemoveItem);
    Observe(inventory, inventory.Categories().PutItem, &InventoryWindowUI::OnPutItem);
}

void InventoryWindowUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    // This call and the next change UI outside the window. OnDrop reverses both, so an addition
    // here needs its counterpart there.
    UIActivityController::ActivateCommonUI(false);
    GetUIManager().SuspendMainScreenUIObject(WorldScreenTypes::Resources);

    using V = InventoryWindowUIView;
    // Each category's tab: its button, its selection marker and its handler, in the order the tabs take
    // their clicks.
    struct Tab {
        // Pointers to members keep the table free of any instance: it can be static constexpr, and
        // each window resolves the entries against its own view with view.*.
        Weak<Button> V::* Button;
        Weak<SceneObject> V::* Selection;
        void (InventoryWindowUI::*Click)();
    };
    // One row feeds both the selection markers and the click handlers below. A new category needs
    // a row here, an entry in CategoryOrder and a title key in UpdateCategoryTitle.
    static constexpr std::array<std::pair<ItemCategory, Tab>, 6> Tabs{{
        {ItemCategory::Equipment,
         {&V::EquipmentButton, &V::EquipmentSelection, &InventoryWindowUI::OnEquipmentClick}},
        {ItemCategory::Consumable,
         {&V::ConsumableButton, &V::ConsumableSelection, &InventoryWindowUI::OnConsumableClick}},
        {ItemCategory::Mats, {&V::MatsButton, &V::MatsSelection, &InventoryWindowUI::OnMatsClick}},
        {ItemCategory::HeroUpgrade,
         {&V::HeroUpgradeButton, &V::HeroUpgradeSelection, &InventoryWindowUI::OnHeroUpgradeClick}},
        {ItemCategory::Cursed, {&V::CursedButton, &V::CursedSelection, &InventoryWindowUI::OnCursedClick}},
        {ItemCategory::Quest, {&V::QuestButton, &V::QuestSelection, &InventoryWindowUI::OnQuestClick}},
    }};

    InventoryWindowUIView& view = View();
    // Each list must exist before ShowCategory runs, since ActivateCategory looks it up with At.
    // An empty list also stands for a category whose cells are not built yet.
    for (ItemCategory category : CategoryOrder) _items.Set(category, {});
    for (const auto& [category, tab] : Tabs) _categoriesArrows.Set(category, view.*tab.Selection);

    OnClick(view.CloseButton.Get(), {this, &InventoryWindowUI::OnClose});
    for (const auto& [category, tab] : Tabs) OnClick((view.*tab.Button).Get(), {this, tab.Click});
    OnClick(view.DeleteButton.Get(), {this, &InventoryWindowUI::OnDeleteClick});
    OnClick(view.UseButton.Get(), {this, &InventoryWindowUI::OnUseButtonClick});

    // Whatever the prefab holds under these two containers is removed before the window adds its
    // own cells and panel, so that nothing foreign is shown among them.
    view.CellsContent->GetSceneObject().DestroyChildren();
    view.Info->GetSceneObject().DestroyChildren();
    AudioSource* source = GetSceneObject().GetComponent<AudioSource>();
    if (!source) source = &GetSceneObject().AddComponent<AudioSource>();
    _oneShotAudioSource = &AudioMixerGroups::SetSFX(*source);
    // With None as the active category, the ShowCategory call below neither returns early nor
    // tries to park the cells of an earlier category.
    _activeCategory = ItemCategory::None;

    IContext& context = *GlobalState::Context();
    ShipUpgrade& stock = context.GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades)["stock"];
    // The hold is named with its level, as the shipyard names it, so that a player sees what room it has.
    const ShipUpgradeViewDescription& stockView =
        ViewBag::Get<ShipUpgradeViewDescription>(stock.Description());
    const int stockLevel = stock.Level();
    // The level is captured by value, so the header keeps the level read at opening; the
    // description is captured by reference and must outlive the text's use of the lambda. At level
    // 3 the result is the name, a space, then "3" directly followed by the localized SlotLevel
    // string.
    view.Header->SetComposed([&stockView, stockLevel] {
        return stockView.Name() + " " + std::to_string(stockLevel) + Locale::GetString(SlotLevel);
    });
    UpdateGold();
    UpdateCapacity();
    ShowCategory(ItemCategory::Equipment, false);
    CheckToShowDesintegrationTutor();
}

void InventoryWindowUI::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    GetUIManager().ResumeMainScreenUIObject(WorldScreenTypes::Resources);
    // Once the map is empty, Find yields nothing and a late inventory event ends before it reaches
    // a cell.
    _items.Clear();
    _inventoryDeleteModeUI = nullptr;
    CanvasUIObject::OnDrop();
}

void InventoryWindowUI::OnClose() {
    GetUIManager().CloseWindow(this, true, false);
}

void InventoryWindowUI::OnEquipmentClick() {
    ShowCategory(ItemCategory::Equipment, false);
}

void InventoryWindowUI::OnConsumableClick() {
    ShowCategory(ItemCategory::Consumable, false);
}

void InventoryWindowUI::OnMatsClick() {
    ShowCategory(ItemCategory::Mats, false);
}

void InventoryWindowUI::OnHeroUpgradeClick() {
    ShowCategory(ItemCategory::HeroUpgrade, false);
}

void InventoryWindowUI::OnCursedClick() {
    ShowCategory(ItemCategory::Cursed, false);
}

void InventoryWindowUI::OnQuestClick() {
    ShowCategory(ItemCategory::Quest, false);
}

// Gold is not followed by an event: it is read at opening and again when delete mode ends. Another
// action in this window that changes gold would have to call this too.
void InventoryWindowUI::UpdateGold() {
    const auto& resources =
        GlobalState::Context()->GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    View().GoldAmount->SetText(
        std::to_string(const_cast<SimpleResourceCollection&>(resources)["gold"].GetAmount()));
}

void InventoryWindowUI::UpdateCapacity() {
    const int held = _inventory->CountItems();
    const int capacity = ShipGradeInfo::GetStockCapacity(*GlobalState::Context());
    std::string text = std::to_string(held);
    // Only the held count is coloured, and only above the limit: 12 of 10 gives
    // "<color=#FF7070>12</color> / 10", while 10 of 10 stays plain.
    if (held > capacity) text = "<color=#FF7070>" + text + "</color>";
    View().CapacityValue->SetText(text + " / " + std::to_string(capacity));
}

// Switches tabs in a fixed order: clear highlights, move the marker, park the old cells, then show
// the new ones. With updateContentAnyway the active category goes through the same steps, so its
// cells travel to Cache and back and the first is selected again. Existing cells are reused, not
// rebuilt from the inventory.
void InventoryWindowUI::ShowCategory(ItemCategory category, bool updateContentAnyway) {
    if (category == _activeCategory && !updateContentAnyway) return;
    DeactivateAllItems();
    for (const auto& [key, marker] : _categoriesArrows) marker->SetActive(false);
    if (const Weak<SceneObject>* marker = _categoriesArrows.Find(category)) (*marker)->SetActive(true);
    if (_activeCategory != ItemCategory::None) ActivateCategory(_activeCategory, false);
    // Must be set before ActivateCategory, because that can reach OnSelect and UpdateWindowView,
    // which judges emptiness by _activeCategory.
    _activeCategory = category;
    ActivateCategory(category, true);
    UpdateWindowView();
}

// Turning a category off only moves its cells to Cache, so they survive for the next visit.
// Turning it on builds them if the list is empty, which means a category without items is looked
// up in the inventory again at each visit.
void InventoryWindowUI::ActivateCategory(ItemCategory category, bool activate) {
    auto& cells = _items.At(category);
    if (!activate) {
        for (const auto& cell : cells) cell->ChangeParent(*View().Cache);
        return;
    }
    if (cells.empty()) CreateCategory(category);
    // The list is fetched again because CreateCategory stores a new vector under the key.
    for (const auto& cell : _items.At(category)) {
        cell->ChangeParent(*View().CellsContent);
        // Sends each cell to the last place as it arrives, so the children end up in list order:
        // with four children present, the index is 3.
        GetUIManager().SetUiObjectIndex(
            cell.Get(), static_cast<int>(View().CellsContent->GetSceneObject().Children().size()) - 1);
    }
    // In delete mode a tab change selects nothing and only hides the amount group. Otherwise the
    // first cell is selected, or the selection is cleared so that it cannot point into the
    // previous category.
    if (_inventoryDeleteModeUI) {
        _inventoryDeleteModeUI->HideAmountGroup();
    } else if (_items.At(category).empty()) {
        _selectedItem = nullptr;
    } else {
        OnSelect(*_items.At(category).front());
    }
    UpdateCategoryTitle(category);
}

// Builds a category's whole list from the inventory and replaces the stored one, so it is meant
// for an empty list; existing cells would be dropped from the map without being closed.
void InventoryWindowUI::CreateCategory(ItemCategory category) {
    std::vector<Ref<SharedInventoryItemUIBase>> cells;
    for (const Ref<InventoryItem>& item : _inventory->GetItemsByCategory(category)) {
        if (item->GetAmount() == 0) continue;
        const Ref<SharedInventoryItemUIBase> cell = CreateItemUI(*item);
        auto* useItem = As<UseItem>(item.Get());
        // Items with an owner go to the front, and the stable sort keeps them ahead of otherwise
        // equal ones. For X, A, Y, B with A and B owned, the list before sorting is B, A, X, Y.
        if (useItem && useItem->Owner()) cells.insert(cells.begin(), cell);
        else cells.push_back(cell);
    }
    _items.Set(category, std::move(cells));
    SortCategory(category);
    if (_inventoryDeleteModeUI) _inventoryDeleteModeUI->MarkBlockedItems();
}

// Orders by rarity, highest first, then by a rule of the category; where there is none, equal
// cells keep their order. The scene order is then brought in line with the list, so each cell must
// already have a parent.
void InventoryWindowUI::SortCategory(ItemCategory category) {
    auto& cells = _items.At(category);
    std::ranges::stable_sort(
        cells, [category](const Ref<SharedInventoryItemUIBase>& a, const Ref<SharedInventoryItemUIBase>& b) {
            if (a->Rarity() != b->Rarity()) return a->Rarity() > b->Rarity();
            if (category == ItemCategory::HeroUpgrade)
                return KeyRank(a->Description().Key()) < KeyRank(b->Description().Key());
            if (category == ItemCategory::Equipment) {
                auto* first = As<const EquipItemDescription>(&a->Description());
                auto* second = As<const EquipItemDescription>(&b->Description());
                // A description that is not an EquipItemDescription takes order 14. For equal
                // rarity and tag order the higher enchantment leads, 3 before 1, and an item that
                // is not an EquipItem counts as 0.
                const int orderA = first ? ItemsViewUtil::GetOrderByTag(*first) : 14;
                const int orderB = second ? ItemsViewUtil::GetOrderByTag(*second) : 14;
                if (orderA != orderB) return orderA < orderB;
                auto* itemA = As<EquipItem>(a->Item());
                auto* itemB = As<EquipItem>(b->Item());
                return (itemA ? itemA->Enchantment() : 0) > (itemB ? itemB->Enchantment() : 0);
            }
            return false;
        });
    // Moving each cell in turn to the end of its own parent reproduces the list order, in Cache as
    // well as in CellsContent. Other children of that parent end up in front.
    for (const auto& cell : cells) {
        const int count = static_cast<int>(cell->GetSceneObject().Parent()->Children().size());
        GetUIManager().SetUiObjectIndex(cell.Get(), count - 1);
    }
}

Ref<SharedInventoryItemUIBase> InventoryWindowUI::CreateItemUI(InventoryItem& item) {
    const Ref<SharedInventoryItemUIBase> cell =
        SharedItemUIFactory::Create(*_inventory, item.Description(), &item);
    // The handler is attached before the cell is created in the scene. The cell starts under Cache
    // and stays there until ActivateCategory moves it.
    Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &InventoryWindowUI::OnSelect});
    GetUIManager().CreateUiObject(cell, *View().Cache, this);
    return cell;
}

void InventoryWindowUI::DeactivateAllItems() {
    for (const auto& [category, cells] : _items) {
        for (const auto& cell : cells) cell->Activate(false, false);
    }
}

// Matches the panels to whether the active category has cells. It only ever hides the use button;
// showing it is left to OnSelect, which knows the item.
void InventoryWindowUI::UpdateWindowView() {
    InventoryWindowUIView& view = View();
    const auto* cells = _items.Find(_activeCategory);
    const bool empty = !cells || cells->empty();
    view.NoItemsText->SetActive(empty);
    view.Info->GetSceneObject().SetActive(!empty);
    if (empty) view.UseButton->GetSceneObject().SetActive(false);
    UpdateCapacity();
}

void InventoryWindowUI::UpdateCategoryTitle(ItemCategory category) {
    static constexpr std::array<std::string_view, 7> keys{"",
                                                          "Inventory_CategoryTitle_Equipment",
                                                          "Inventory_CategoryTitle_Mats",
                                                          "Inventory_CategoryTitle_Consumable",
                                                          "Inventory_CategoryTitle_HeroUpgrade",
                                                          "Inventory_CategoryTitle_Cursed",
                                                          "Inventory_CategoryTitle_Quest"};
    // The keys are indexed by the enumerator's number, so they must follow the order of
    // ItemCategory and not that of CategoryOrder: value 3 picks the Consumable title. A value of 7
    // or more throws, and 0 clears the text instead of looking up a key.
    const auto index = static_cast<size_t>(category);
    if (index >= keys.size()) throw OutOfRangeError(fmt::format("category: {}", index));
    if (index == 0) View().CategoryText->SetText("");
    else View().CategoryText->SetKey(std::string(keys[index]));
}

void InventoryWindowUI::OnSelect(SharedInventoryItemUIBase& cell) {
    DeactivateAllItems();
    // Brings the info panel back if OnDeleteClick or UpdateUseButtonState had hidden it. It runs
    // before the use button is decided below.
    UpdateWindowView();
    if (_inventoryDeleteModeUI) _inventoryDeleteModeUI->Select(cell);
    cell.Activate(true, false);
    bool usable = false;
    if (cell.GetItemCategory() == ItemCategory::Consumable) {
        const auto& categories = ViewBag::Get<UseItemViewDescription>(cell.Description()).ByEffectTypes;
        // A consumable whose effect types include Resurrection can be selected but gets no use
        // button; items of other categories never get one.
        usable = std::ranges::find(categories, ByEffectTypes::Resurrection) == categories.end();
    }
    View().UseButton->GetSceneObject().SetActive(usable);
    _selectedItem = &cell;
    CreateItemInfo(cell);
}

void InventoryWindowUI::CreateItemInfo(SharedInventoryItemUIBase& cell) {
    // The panel is held weakly and may already be gone, so it is closed only while alive. Without
    // this, panels would pile up under Info with each selection.
    if (_itemInfo && _itemInfo->Alive()) GetUIManager().CloseUiObject(_itemInfo.Get());
    const auto panel =
        SharedItemInfoUIFactory::CreateInventoryItemInfo(*_inventory, cell.Description(), cell.Item());
    GetUIManager().CreateUiObject(panel, *View().Info, this);
    _itemInfo = panel;
}

void InventoryWindowUI::OnUseButtonClick() {
    // No selection and a selected item of another type both end as null here, so one test covers
    // them. OnSelect shows the button only for consumables, which makes the exception a guard on
    // that rule.
    auto* useItem = _selectedItem ? As<UseItem>(_selectedItem->Item()) : nullptr;
    if (!useItem || useItem->Description().Category != ItemCategory::Consumable)
        throw InvalidOperationError("useItem.GetDescription().Category != ItemCategory.Consumable");
    const auto window =
        GetUIManager().CreateWindow(New<InventoryUseConsumableWindowUI>(*useItem), false, false);
    // CreateWindow can return nothing, and then there is no event to listen to. The use window
    // stays open between uses, so OnItemUse may run several times for one click here.
    if (window)
        Listen(window, &InventoryUseConsumableWindowUI::ItemUsed, {this, &InventoryWindowUI::OnItemUse});
}

void InventoryWindowUI::OnItemUse(UseItem& useItem) {
    PlayUseSound(useItem);
    UpdateUseButtonState(useItem);
}

void InventoryWindowUI::PlayUseSound(UseItem& useItem) {
    if (!_oneShotAudioSource) return;
    // Stops the sound of the previous use first, so that quick repeated uses do not overlap.
    _oneShotAudioSource->Stop();
    const std::string& clip = ViewBag::Get<UseItemViewDescription>(useItem.Description()).Clip;
    _oneShotAudioSource->PlayOneShot(AssetManager::GetAsset<AudioClip>(clip));
}

void InventoryWindowUI::UpdateUseButtonState(UseItem& useItem) {
    // While some of the item is left, the selection and its panel stay for the next use. Once it
    // has gone, they are cleared and hidden until another cell is selected.
    if (_inventory->IsItemInInventory(useItem)) return;
    _selectedItem = nullptr;
    View().UseButton->GetSceneObject().SetActive(false);
    View().Info->GetSceneObject().SetActive(false);
}

void InventoryWindowUI::OnPutItem(const InventoryHandlerArgs& args) {
    if (!args.NewItem || !HasView()) return;
    // Whatever becomes of the cells, the hold's count has changed.
    UpdateCapacity();
    InventoryItem& item = *args.NewItem;
    const ItemCategory category = item.Description().Category;
    auto* cells = _items.Find(category);
    if (!cells) return;
    for (const auto& cell : *cells) {
        // Cells are matched by the item's address, so a put that enlarges an item already shown
        // refreshes its cell instead of adding a second one.
        if (cell->Item() == &item) {
            cell->UpdateState();
            return;
        }
    }
    // An empty list may belong to a tab not opened yet. Adding a single cell would make it look
    // built, and ActivateCategory would then never create the category's other items.
    if (cells->empty()) {
        CreateCategory(category);
        return;
    }
    cells->push_back(CreateItemUI(item));
    SortCategory(category);
    if (_inventoryDeleteModeUI) _inventoryDeleteModeUI->MarkBlockedItems();
    UpdateWindowView();
}

void InventoryWindowUI::OnRemoveItem(const InventoryHandlerArgs& args) {
    if (!args.RemovedItem || !HasView()) return;
    UpdateCapacity();
    InventoryItem& item = *args.RemovedItem;
    auto* cells = _items.Find(item.Description().Category);
    if (!cells) return;
    const auto found = std::ranges::find_if(*cells, [&](const auto& cell) { return cell->Item() == &item; });
    if (found == cells->end()) return;
    // A stack that goes from 5 to 4 only refreshes its cell. An item that does not stack loses its
    // cell whatever its amount says.
    if (!item.Description().Stacked || item.GetAmount() == 0) {
        // This copy keeps the cell alive after the erase, which drops the list's reference, until
        // it has been compared and closed.
        const Ref<SharedInventoryItemUIBase> cell = *found;
        cells->erase(found);
        if (_selectedItem.Get() == cell.Get()) _selectedItem = nullptr;
        GetUIManager().CloseUiObject(cell.Get(), true);
        UpdateWindowView();
    } else {
        (*found)->UpdateState();
    }
}

void InventoryWindowUI::OnDeleteClick() {
    DeactivateAllItems();
    View().Info->GetSceneObject().SetActive(false);
    // From here on a non-null member means delete mode to the other methods. The selected cell
    // passed in may be null.
    _inventoryDeleteModeUI = New<InventoryDeleteModeUI>(*_inventory, _items, _selectedItem.Get());
    Listen(_inventoryDeleteModeUI, &InventoryDeleteModeUI::Dropped,
           {this, &InventoryWindowUI::OnDeleteModeDropped});
    GetUIManager().CreateUiObject(_inventoryDeleteModeUI, GetSceneObject(), this);
}

void InventoryWindowUI::OnDeleteModeDropped() {
    // Cleared first, so that ShowCategory takes the normal path and selects a cell again. If the
    // window itself is no longer alive, its view must not be touched.
    _inventoryDeleteModeUI = nullptr;
    if (!Alive()) return;
    // The category has not changed, so without true the call would return at once.
    ShowCategory(_activeCategory, true);
    UpdateGold();
}

void InventoryWindowUI::CheckToShowDesintegrationTutor() {
    if (Preferences::HasKey(DesintegrationTutor)) return;
    int unworn = 0;
    for (const Ref<InventoryItem>& item : _inventory->GetItemsByCategory(ItemCategory::Equipment)) {
        auto* useItem = As<UseItem>(item.Get());
        // Equipment that is not a UseItem has no owner to ask for and counts as unworn.
        if (!useItem || !useItem->Owner()) ++unworn;
    }
    const auto& tutorial = ShopTutorials::Instance().DesintegrationTutorial;
    if (unworn < 3 || !tutorial) return;
    // Only the key's presence is tested, and it is written just when the tutorial is about to be
    // shown. With two unworn items nothing is stored, and the next opening checks again.
    Preferences::SetString(DesintegrationTutor, "");
    GetUIManager().CreateUiObject(tutorial(), GetSceneObject(), this);
}

// The window is constructed before CreateWindow can refuse it, so effects on the rest of the
// screen belong in OnInitialize and not in the constructor.
Ref<InventoryWindowUI> OpenInventoryWindow() {
    return UIManager::Instance().CreateWindow(New<InventoryWindowUI>(Inventory::Of(*GlobalState::Context())),
                                              true, false);
}

} // namespace Saltwake::World
