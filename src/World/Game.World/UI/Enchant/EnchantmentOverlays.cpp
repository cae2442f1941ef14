/*
 * Shows the outcome of an enchanting attempt in three variants: success, no change and failure.
 * The base class fills what they share, the item's cell, its name and the buttons, and then calls
 * UpdateParameters, where each variant picks its kind of stat row for MakeRows. The variants run
 * the base initialization first and write the level labels afterwards. Levels and rows are read
 * from the item as it is now, so a panel has to be made after the attempt has been applied.
 */
#include "World/Game.World/UI/Enchant/EnchantmentOverlays.h"

#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Effects/EffectUI.h"
#include "World/Game.World/UI/Effects/EffectsSimpleParser.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"

namespace Saltwake::World {

void EnchantmentOverlayBaseUIView::Describe(Fields& fields) {
    fields.Required("ItemContainer", ItemContainer);
    fields.Required("ItemParametersContainer", ItemParametersContainer);
    fields.Required("ArrowNext", ArrowNext);
    fields.Required("CloseButton", CloseButton);
    fields.Required("ConfirmButton", ConfirmButton);
    fields.Required("ItemName", ItemName);
    fields.Required("PreviousAmount", PreviousAmount);
    fields.Required("CurrentAmount", CurrentAmount);
}

EnchantmentOverlayBaseUI::EnchantmentOverlayBaseUI(Inventory& inventory, EquipItem& item)
    : _inventory(&inventory), _item(&item) {}

void EnchantmentOverlayBaseUI::OnInitialize() {
    UIObject::OnInitialize();
    EnchantmentOverlayBaseUIView& view = View();
    // Clears whatever the template holds in both containers, so that they show only the cell and
    // the rows made below.
    view.ItemContainer->GetSceneObject().DestroyChildren();
    view.ItemParametersContainer->GetSceneObject().DestroyChildren();
    // Closing and confirming do the same: the attempt is already over, and nothing is left to
    // decide.
    OnClick(view.CloseButton.Get(), {this, &EnchantmentOverlayBaseUI::Close});
    OnClick(view.ConfirmButton.Get(), {this, &EnchantmentOverlayBaseUI::Close});

    const EquipItemDescription& description = _item->Description();
    ViewBag::Get<EquipItemViewDescription>(description).Name.ShowIn(*view.ItemName);
    const Ref<SharedInventoryItemUIBase> cell = GetUIManager().CreateUiObject(
        SharedItemUIFactory::Create(*_inventory, description, _item.Get()), view.ItemContainer, this);
    // The factory may return another kind of cell; only the equipping kind has an owner icon to
    // hide.
    if (auto* equipping = As<SharedEquippingItemUI>(cell.Get())) equipping->ShowOwnerIcon(false);
    // Passes the cell's tap on through the panel's own signal, so listeners need not know the
    // cell.
    Listen(cell, &SharedInventoryItemUIBase::Clicked,
           [this](SharedInventoryItemUIBase& clicked) { ItemClicked(clicked); });
    // Comes after the clearing above, which would otherwise destroy the new rows.
    UpdateParameters();
}

void EnchantmentOverlayBaseUI::OnDrop() {
    // Listeners and row references are let go before the base class drops the panel.
    ItemClicked.Clear();
    _effectsUI.clear();
    UIObject::OnDrop();
}

void EnchantmentOverlayBaseUI::Close() {
    GetUIManager().CloseUiObject(this);
}

// Defined here and not in the header, so it can be instantiated only in this source file. `extra`
// is copied into every row's constructor: the failure panel passes its previous level this way,
// the others pass nothing.
template <class Row, class... Extra>
void EnchantmentOverlayBaseUI::MakeRows(Extra... extra) {
    const EquipItemDescription& description = _item->Description();
    for (EffectDescription* effect : EffectsSimpleParser::StatEffects(description)) {
        // Each row is placed in the container and also kept in `_effectsUI`, in the order of
        // StatEffects.
        _effectsUI.push_back(GetUIManager().CreateUiObject(
            New<Row>(*effect, _item.Get(), description, extra...), View().ItemParametersContainer, this));
    }
}

std::string EnchantmentOverlayBaseUI::LevelText(int level, std::string_view zero) {
    return level == 0 ? std::string(zero) : "+" + std::to_string(level);
}

void EnchantmentOverlaySuccessUI::OnInitialize() {
    EnchantmentOverlayBaseUI::OnInitialize();
    const int level = Item().Enchantment();
    // Level 1 was reached from 0, so the earlier level and the arrow are hidden and only "+1" is
    // seen. At level 4 the panel shows "+3" and "+4".
    if (level == 1) {
        View().PreviousAmount->GetSceneObject().SetActive(false);
        View().ArrowNext->SetActive(false);
    }
    View().PreviousAmount->SetText("+" + std::to_string(level - 1));
    View().CurrentAmount->SetText("+" + std::to_string(level));
}

void EnchantmentOverlaySuccessUI::UpdateParameters() {
    MakeRows<UpgradeEffectSuccessUI>();
}

void EnchantmentOverlayNeutralUI::OnInitialize() {
    EnchantmentOverlayBaseUI::OnInitialize();
    // The level did not move, so both labels share one text: "+2" twice, or "0" twice for an item
    // without enchantment.
    const std::string text = LevelText(Item().Enchantment(), "0");
    View().PreviousAmount->SetText(text);
    View().CurrentAmount->SetText(text);
}

void EnchantmentOverlayNeutralUI::UpdateParameters() {
    MakeRows<UpgradeEffectNeutralUI>();
}

void EnchantmentOverlayFailUI::OnInitialize() {
    EnchantmentOverlayBaseUI::OnInitialize();
    View().PreviousAmount->SetText("+" + std::to_string(_previousEnchantment));
    // A fall can end at level 0, which reads "0" and not "+0".
    View().CurrentAmount->SetText(LevelText(Item().Enchantment(), "0"));
}

void EnchantmentOverlayFailUI::UpdateParameters() {
    // The base initialization calls this before the labels are written, which works because the
    // previous level is already set in the constructor.
    MakeRows<UpgradeEffectFailUI>(_previousEnchantment);
}

} // namespace Saltwake::World
