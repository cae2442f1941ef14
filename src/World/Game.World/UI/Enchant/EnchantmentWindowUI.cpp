/*
 * Runs the enchanting screen. Setup fills a list with the player's equipment, and activating a
 * cell makes it the selection that the info, price and button panels are drawn from. Holding the
 * create button builds up time in the update loop until one attempt runs on the selected item,
 * after which the panels are refreshed from the changed item and inventory. Whether a cell is
 * greyed out doubles as the affordability flag for the button, so cells must be greyed before the
 * button state is worked out.
 */
#include "World/Game.World/UI/Enchant/EnchantmentWindowUI.h"

#include "Base/Math.h"
#include "Base/Numbers.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/PointerTrigger.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EnchantDescriptions.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/ItemCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/ItemsDataParser.h"
#include "World/Game.World/UI/Effects/EffectUI.h"
#include "World/Game.World/UI/Effects/EffectsSimpleParser.h"
#include "World/Game.World/UI/Enchant/EnchantmentOverlays.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shared/ShortfallNote.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"
#include "World/Game.World/Views/ItemsViewUtil.h"
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"

#include <algorithm>

namespace Saltwake::World {

namespace {

// Scales a price and drops the fraction: 15 at a multiplier of 1.5 is 22.5 and gives 22.
int Scaled(int amount, float mult) {
    return Numbers::Truncate(static_cast<float>(amount) * mult);
}

int PlayerGold() {
    return GlobalState::Context()
        ->GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"]
        .GetAmount();
}

} // namespace

// NothingPanel and EnchantSound are the optional entries, so code that uses them tests for null
// first. The required ones are used without a test.
void EnchantmentWindowUIView::Describe(Fields& fields) {
    fields.Required("ItemsContainer", ItemsContainer);
    fields.Required("ResourcesContainer", ResourcesContainer);
    fields.Required("EnchantmentItemContainer", EnchantmentItemContainer);
    fields.Required("UpgradeEffectsContainer", UpgradeEffectsContainer);
    fields.Required("ProductionPanel", ProductionPanel);
    fields.Required("EffectPanel", EffectPanel);
    fields.Required("ResourcesPanel", ResourcesPanel);
    fields.Required("ButtonsPanel", ButtonsPanel);
    fields.Required("InfoLevelDowngradePanel", InfoLevelDowngradePanel);
    fields.Required("MaxLevelPanel", MaxLevelPanel);
    fields.Required("ShortNote", ShortNote);
    fields.Required("InfoOverlay", InfoOverlay);
    fields.Required("OverlayContainer", OverlayContainer);
    fields.Optional("NothingPanel", NothingPanel);
    fields.Required("CloseButton", CloseButton);
    fields.Required("LegendButton", LegendButton);
    fields.Required("CreateButton", CreateButton);
    fields.Required("CreateTrigger", CreateTrigger);
    fields.Required("InfoOverlayCloseButton", InfoOverlayCloseButton);
    fields.Required("CoinsAmount", CoinsAmount);
    fields.Required("CoinsPriceAmount", CoinsPriceAmount);
    fields.Required("ItemName", ItemName);
    fields.Required("EnchantmentNextLevel", EnchantmentNextLevel);
    fields.Required("InfoLevelDowngradePanelText", InfoLevelDowngradePanelText);
    fields.Required("ItemType", ItemType);
    fields.Required("ItemDescription", ItemDescription);
    fields.Required("CreateButtonProgress", CreateButtonProgress);
    fields.Optional("EnchantSound", EnchantSound, Meaning::Address);
}

EnchantmentWindowUI::EnchantmentWindowUI() = default;

// The curve is read at the item's present level, so the price of an attempt changes as soon as the
// level does. Callers must ask again after each attempt rather than keep the value.
float EnchantmentWindowUI::GoldMultiplier(const EquipItem& item) {
    return FuncUtil::FY(static_cast<float>(item.Enchantment()), FuncsEnum::EnchantGoldPriceMult);
}

float EnchantmentWindowUI::ItemsMultiplier(const EquipItem& item) {
    return FuncUtil::FY(static_cast<float>(item.Enchantment()), FuncsEnum::EnchantItemPriceMult);
}

bool EnchantmentWindowUI::IsAffordable(const EquipItem& item) {
    return ShortfallOf(item).empty();
}

// Gold is tested before materials, so an item that lacks both reports gold. An empty result means
// that the attempt can be paid for, which is what IsAffordable relies on.
std::string EnchantmentWindowUI::ShortfallOf(const EquipItem& item) {
    const EnchantTagPriceDescription& price = item.GetEnchantTagPriceDescription();
    // The window shows the resource part of the price as gold.
    if (!item.CheckResourcesAmount(price, GoldMultiplier(item))) return ShortfallNote::OfResource("gold");
    if (!item.CheckItemsAmount(price, ItemsMultiplier(item))) return std::string(ShortfallNote::MaterialsKey);
    return {};
}

// Setup order matters: containers are emptied before cells are made, and the inventory is fetched
// before UpdateItems reads it. The shared UI switched off here is switched on again in OnDrop.
void EnchantmentWindowUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    UIActivityController::ActivateCommonUI(false);

    // Uses an audio source already on the object and adds one only if there is none, then sets it
    // up through the SFX mixer helper.
    AudioSource* source = GetSceneObject().GetComponent<AudioSource>();
    if (!source) source = &GetSceneObject().AddComponent<AudioSource>();
    _oneShotAudioSource = &AudioMixerGroups::SetSFX(*source);

    EnchantmentWindowUIView& view = View();
    // Removes any children the containers start with, so that they hold only the cells and rows
    // created below.
    view.ItemsContainer->GetSceneObject().DestroyChildren();
    view.ResourcesContainer->GetSceneObject().DestroyChildren();
    view.EnchantmentItemContainer->GetSceneObject().DestroyChildren();
    view.UpgradeEffectsContainer->GetSceneObject().DestroyChildren();
    view.CreateButtonProgress->SetFillAmount(0);

    OnClick(view.CloseButton.Get(), {this, &EnchantmentWindowUI::OnCloseButtonClick});
    OnClick(view.LegendButton.Get(), {this, &EnchantmentWindowUI::OnLegendButtonClick});
    OnClick(view.InfoOverlayCloseButton.Get(), {this, &EnchantmentWindowUI::OnInfoOverlayCloseButtonClick});
    // The press and release come from a separate trigger and not from the button's click, because
    // an attempt needs the length of the hold. The trigger does not know the button's state, so
    // OnCreateButtonDown checks it.
    Listen(view.CreateTrigger, &PointerTrigger::Down, {this, &EnchantmentWindowUI::OnCreateButtonDown});
    Listen(view.CreateTrigger, &PointerTrigger::Up, {this, &EnchantmentWindowUI::OnCreateButtonUp});

    _inventory = &Inventory::Of(*GlobalState::Context());
    UpdateItems();
    UpdateGold();
    // UpdateItems activates the first cell before it greys any, so a button state worked out
    // during that activation can be out of date. This call repeats the work with the greying in
    // place, and also covers an empty list, where no cell is activated.
    UpdateButtons();
    LoopOn(Loops::Update, {this, &EnchantmentWindowUI::OnTick});
    Play();
}

// Turns the shared UI back on and lets go of the rows, price cells, info cell and list before the
// base class finishes the drop.
void EnchantmentWindowUI::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    _upgradeEffects.clear();
    _resourcesUIs.Clear();
    _infoItemUI = nullptr;
    _inventoryItemsUI = nullptr;
    CanvasUIObject::OnDrop();
}

// Builds the list once, when the window opens. Later changes only regrey the cells through
// UpdateGrayOutViewItems, so an item keeps its place even if its level or affordability changes.
void EnchantmentWindowUI::UpdateItems() {
    std::vector<std::pair<EquipItem*, bool>> items;
    for (const Ref<InventoryItem>& item : _inventory->GetItemsByCategory(ItemCategory::Equipment)) {
        // Affordability is worked out once per item and stored beside it, so the sort compares a
        // fixed flag and the same flag greys the cell afterwards.
        if (auto* equip = As<EquipItem>(item.Get())) items.emplace_back(equip, !IsAffordable(*equip));
    }
    // Affordable items come first, then higher rarity, then higher enchantment, then the lower tag
    // order. An affordable +2 item therefore stands before an unaffordable +7 one whatever their
    // rarity. Items equal in all of these keep their inventory order, because the sort is stable.
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) {
        if (a.second != b.second) return !a.second;
        const EquipItemDescription& da = a.first->Description();
        const EquipItemDescription& db = b.first->Description();
        if (da.Rarity != db.Rarity) return da.Rarity > db.Rarity;
        if (a.first->Enchantment() != b.first->Enchantment())
            return a.first->Enchantment() > b.first->Enchantment();
        return ItemsViewUtil::GetOrderByTag(da) < ItemsViewUtil::GetOrderByTag(db);
    });

    std::vector<InventoryItem*> sorted;
    for (const auto& [item, grayedOut] : items) sorted.push_back(item);
    _inventoryItemsUI = GetUIManager().CreateUiObjectOn(New<InventoryItemsUI>(*_inventory, sorted, true),
                                                        View().ItemsContainer, this);
    // The listener is attached before the first cell is activated, so that this activation reaches
    // OnItemClick and fills the panels.
    Listen(_inventoryItemsUI, &ItemsUIBase::ItemActivated, {this, &EnchantmentWindowUI::OnItemClick});
    if (!sorted.empty()) _inventoryItemsUI->ActivateItem(*sorted.front());
    for (const auto& [item, grayedOut] : items) _inventoryItemsUI->GrayOut(*item, grayedOut);
}

// One attempt spends gold and materials that other items need too, so all the equipment cells are
// tested again, not just the selected one.
void EnchantmentWindowUI::UpdateGrayOutViewItems() {
    for (const auto& [item, cell] : _inventoryItemsUI->GetItemSlots()) {
        if (auto* equip = As<EquipItem>(item)) cell->GrayOut(!IsAffordable(*equip));
    }
}

// The selection is stored first because the three updates read it through SelectedItem or
// directly. A cell of another kind casts to null, and the method stops before they run.
void EnchantmentWindowUI::OnItemClick(SharedItemUIBase& cell) {
    _currentSelectedItemUI = As<SharedEquippingItemUI>(&cell);
    if (!_currentSelectedItemUI) return;
    UpdateItemInfo();
    UpdateItemCost();
    UpdateButtons();
}

// Needs a selection: the weak pointer is dereferenced without a test. UpdateButtons checks for
// null before it calls this, and the other callers run only once a cell has been chosen.
EquipItem& EnchantmentWindowUI::SelectedItem() const {
    return CastTo<EquipItem>(Deref(_currentSelectedItemUI->Item()));
}

// Redraws everything about the selected item except its price and button. The info cell and the
// effect rows are closed and made again on each call, so repeated calls do not pile up copies.
void EnchantmentWindowUI::UpdateItemInfo() {
    EnchantmentWindowUIView& view = View();
    EquipItem& item = SelectedItem();
    const EquipItemDescription& description = item.Description();
    const auto& itemView = ViewBag::Get<EquipItemViewDescription>(description);
    itemView.Name.ShowIn(*view.ItemName);
    // The label shows the item's present level: 0 gives an empty text and 3 gives "+3".
    view.EnchantmentNextLevel->SetText(item.Enchantment() == 0 ? ""
                                                               : "+" + std::to_string(item.Enchantment()));
    itemView.ItemType.ShowIn(*view.ItemType);
    // The callback holds the item weakly, so the text does not keep it alive. The two descriptions
    // are captured by reference and must outlive the callback.
    view.ItemDescription->SetComposed([&itemView, &description, weak = Weak<EquipItem>(&item)] {
        return ItemsDataParser::Parse(itemView.Description(), description, weak.Get());
    });

    if (_infoItemUI) GetUIManager().CloseUiObject(_infoItemUI.Get());
    _infoItemUI = GetUIManager().CreateUiObject(SharedItemUIFactory::Create(*_inventory, description, &item),
                                                view.EnchantmentItemContainer, this);
    Listen(_infoItemUI, &SharedInventoryItemUIBase::Clicked,
           {this, &EnchantmentWindowUI::OnItemInInfoBlockClick});
    if (auto* equipping = As<SharedEquippingItemUI>(_infoItemUI.Get())) equipping->ShowOwnerIcon(false);

    // The old rows have to be closed through the UI manager before the vector is cleared, since
    // clearing only drops this window's references.
    for (const Ref<EffectUIBase>& row : _upgradeEffects) GetUIManager().CloseUiObject(row.Get());
    _upgradeEffects.clear();
    for (EffectDescription* effect : EffectsSimpleParser::StatEffects(description)) {
        _upgradeEffects.push_back(GetUIManager().CreateUiObject(
            New<UpgradeEffectUI>(*effect, &item, description), view.UpgradeEffectsContainer, this));
    }
}

// Shows the price with the same multipliers that ShortfallOf passes to its checks. It must run
// again after each attempt, because a new level means new multipliers.
void EnchantmentWindowUI::UpdateItemCost() {
    EquipItem& item = SelectedItem();
    const EnchantTagPriceDescription& price = item.GetEnchantTagPriceDescription();
    // Only the first resource entry is shown, and a price without resources counts as 0. An amount
    // of 100 at a multiplier of 1.25 shows 125.
    const int gold =
        price.ResourcesPrice.empty() ? 0 : Scaled(price.ResourcesPrice[0].Amount, GoldMultiplier(item));
    View().CoinsPriceAmount->SetText(SimpleResourcesViewUtil::GetGoldCost(gold, -1));

    for (const auto& [cell, line] : _resourcesUIs) GetUIManager().CloseUiObject(cell.Get());
    _resourcesUIs.Clear();
    const float itemsMult = ItemsMultiplier(item);
    for (const InventoryItemsPriceInfo& line : price.ItemsPrice) {
        const Ref<SharedMatItemUI> cell = GetUIManager().CreateUiObject(
            New<SharedMatItemUI>(*_inventory, line.Description,
                                 _inventory->FindItemByDescription(line.Description)),
            View().ResourcesContainer, this);
        Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &EnchantmentWindowUI::OnResourceItemClick});
        // The map stores the address of the price line, not a copy, so the item's price list must
        // outlive the entry.
        _resourcesUIs.Set(cell, &line);
        cell->OverrideAmountTextWithReqAmount(Scaled(line.Amount, itemsMult));
    }
}

void EnchantmentWindowUI::UpdateGold() {
    View().CoinsAmount->SetText(std::to_string(PlayerGold()));
}

// Settles on one of three states: nothing selected, top level reached, or an attempt on offer.
// Each path sets the downgrade panel, the button and the top-level panel, so nothing is left over
// from the item chosen before. The note is hidden at the start and shown again only for a greyed
// item.
void EnchantmentWindowUI::UpdateButtons() {
    EnchantmentWindowUIView& view = View();
    view.CreateButtonProgress->SetFillAmount(0);
    // With no equipment at all, nothing is chosen: the window says so and offers no price and no button.
    const bool nothing = !_currentSelectedItemUI;
    if (view.NothingPanel) view.NothingPanel->SetActive(nothing);
    view.ResourcesPanel->SetActive(!nothing);
    view.ShortNote->SetActive(false);
    if (nothing) {
        view.InfoLevelDowngradePanel->SetActive(false);
        view.CreateButton->GetSceneObject().SetActive(false);
        view.MaxLevelPanel->SetActive(false);
        return;
    }
    EquipItem& item = SelectedItem();
    if (item.Enchantment() >= EquipItem::MaxEnchantment) {
        view.InfoLevelDowngradePanel->SetActive(false);
        view.CreateButton->GetSceneObject().SetActive(false);
        view.MaxLevelPanel->SetActive(true);
        return;
    }
    // A rollback of 0 means no downgrade warning. Otherwise the number is added to the localized
    // text, and the callback keeps its own copy of it, so the text can be composed after this
    // method has returned.
    const int rollback = item.GetEnchantLevelDescription().Rollback;
    view.InfoLevelDowngradePanel->SetActive(rollback != 0);
    view.InfoLevelDowngradePanelText->SetComposed(
        [value = std::to_string(rollback)] { return Locale::GetString(DowngradeText) + value; });
    view.CreateButton->GetSceneObject().SetActive(true);
    // Reads the cell's grey flag instead of checking the price again, so the cell must have been
    // regreyed since the last change to the inventory.
    view.CreateButton->SetInteractable(!_currentSelectedItemUI->IsGrayedOut());
    if (_currentSelectedItemUI->IsGrayedOut()) ShortfallNote::Show(*view.ShortNote, ShortfallOf(item));
    view.MaxLevelPanel->SetActive(false);
}

// Starts a hold only if the button is both enabled and visible. This also keeps EnchantItem from
// running without a selection, as UpdateButtons hides the button in that case.
void EnchantmentWindowUI::OnCreateButtonDown(const PointerEvent&) {
    if (!View().CreateButton->IsInteractable() ||
        !View().CreateButton->GetSceneObject().IsActiveInHierarchy())
        return;
    _createButtonPressed = true;
    if (View().EnchantSound && _oneShotAudioSource) _oneShotAudioSource->PlayOneShot(View().EnchantSound);
}

// Adds up the frame time while the button is held and fires one attempt when it reaches a second.
// With 0.98 gathered and a frame of 0.05, the sum of 1.03 is clamped to 1 and the attempt runs in
// that frame.
void EnchantmentWindowUI::OnTick() {
    EnchantmentWindowUIView& view = View();
    if (!view.CreateButton->IsInteractable() || !_createButtonPressed) return;
    view.EffectPanel->SetActive(true);
    _createButtonPressedElapsed += LTime::DeltaTime();
    const float progress = std::clamp(_createButtonPressedElapsed, 0.f, 1.f);
    view.CreateButtonProgress->SetFillAmount(progress);
    if (!Math::Approximately(progress, 1.f)) return;
    view.EffectPanel->SetActive(false);
    EnchantItem();
    // Ends the hold after a single attempt. The gathered time is cleared only on release, so
    // another attempt needs a new press.
    _createButtonPressed = false;
}

// Releasing early cancels the hold: the sound stops and both the time and the bar go back to 0, so
// partial holds do not add up.
void EnchantmentWindowUI::OnCreateButtonUp(const PointerEvent&) {
    View().EffectPanel->SetActive(false);
    if (_oneShotAudioSource) _oneShotAudioSource->Stop();
    _createButtonPressed = false;
    View().CreateButtonProgress->SetFillAmount(0);
    _createButtonPressedElapsed = 0;
}

// The outcome is read from the level before and after the command, so the command must have
// changed the item by the time it returns. From 5, a result of 6 is a success, 3 is a failure and
// 5 is neutral.
void EnchantmentWindowUI::EnchantItem() {
    EquipItem& item = SelectedItem();
    const int before = item.Enchantment();
    EnchantEquipItemCommand::Create(item);
    const int after = item.Enchantment();
    Ref<EnchantmentOverlayBaseUI> overlay;
    if (after > before) overlay = New<EnchantmentOverlaySuccessUI>(*_inventory, item);
    else if (after < before) overlay = New<EnchantmentOverlayFailUI>(*_inventory, item, before);
    else overlay = New<EnchantmentOverlayNeutralUI>(*_inventory, item);
    GetUIManager().CreateUiObject(overlay, View().OverlayContainer, this);
    Listen(overlay, &EnchantmentOverlayBaseUI::ItemClicked,
           {this, &EnchantmentWindowUI::OnItemInInfoBlockClick});

    // The cells are brought up to date before the panels, since UpdateButtons takes affordability
    // from the selected cell's grey flag.
    _currentSelectedItemUI->UpdateState();
    UpdateGrayOutViewItems();
    UpdateItemInfo();
    UpdateItemCost();
    UpdateGold();
    UpdateButtons();
}

// Serves both the info cell and the cell in a result overlay, and passes the actual item along
// with its description.
void EnchantmentWindowUI::OnItemInInfoBlockClick(SharedInventoryItemUIBase& cell) {
    UIManager::Instance().CreateWindow(New<ItemInfoOverlayUI>(cell.Description(), cell.Item()), false, false);
}

// Passes no item, so the overlay describes the material as such and not a stack the player holds.
void EnchantmentWindowUI::OnResourceItemClick(SharedInventoryItemUIBase& cell) {
    UIManager::Instance().CreateWindow(New<ItemInfoOverlayUI>(cell.Description(), nullptr), false, false);
}

void EnchantmentWindowUI::OnLegendButtonClick() {
    View().InfoOverlay->SetActive(true);
}

void EnchantmentWindowUI::OnInfoOverlayCloseButtonClick() {
    View().InfoOverlay->SetActive(false);
}

void EnchantmentWindowUI::OnCloseButtonClick() {
    GetUIManager().CloseWindow(this, true);
}

} // namespace Saltwake::World
