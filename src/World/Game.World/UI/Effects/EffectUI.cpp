/*
 * Fills the stat lines of an item and the texts of its affixes. EffectUIBase sets the stat's name,
 * works out the item's present amount and passes it to ShowAmounts, where each kind of line
 * decides which field gets it and which gets an amount recalculated at another enchantment level.
 * Names and affix texts are composed by functions that may run again later, so these hold the item
 * weakly. Amounts are written once, and do not follow a later change of the item.
 */
#include "World/Game.World/UI/Effects/EffectUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Shell/Game/Utils/RichTextUtil.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "World/Game.World/Texts/ItemsDataParser.h"
#include "World/Game.World/UI/Effects/AffixesParser.h"
#include "World/Game.World/UI/Effects/EffectsSimpleParser.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"

namespace Saltwake::World {

void EffectUIBaseView::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("Amount", Amount);
    fields.Required("NextAmount", NextAmount);
}

EffectUIBase::EffectUIBase(const EffectDescription& description, EquipItem* item,
                           const EquipItemDescription& itemDesc)
    : _description(&description), _item(item), _itemDesc(&itemDesc) {}

int EffectUIBase::GetBaseAmount() const {
    return EffectsSimpleParser::GetBaseAmount(*_description);
}

void EffectUIBase::OnInitialize() {
    UIObject::OnInitialize();
    // The stat's name follows the language; its amount is a number either way.
    View().Type->SetComposed(
        [description = _description, item = Weak<EquipItem>(_item.Get()), itemDesc = _itemDesc] {
            // The name depends on the description alone, so it stays right even when the item is
            // gone and ParseEffect falls back to a new item's amount.
            return EffectsSimpleParser::ParseEffect(*description, item.Get(), *itemDesc).first;
        });
    // The virtual call is made here and not in the constructor, where the derived class's
    // ShowAmounts could not be reached yet.
    ShowAmounts(EffectsSimpleParser::ParseEffect(*_description, _item.Get(), *_itemDesc).second);
}

// Only the enchantment varies; the grade is the item's present one. It needs an owned item, unlike
// the header line, which shows just the amount it is given.
std::string EffectUIBase::AmountAt(int enchantment) const {
    const EquipItem& item = Deref(_item.Get());
    return StringUtil::GetRoundedString(
        Effect::GetUpgradedAmount(static_cast<float>(GetBaseAmount()), item.Grade(), enchantment));
}

void HeaderEffectUI::ShowAmounts(const std::string& amount) {
    View().Amount->SetText(amount);
}

void UpgradeEffectUI::ShowAmounts(const std::string& amount) {
    View().Amount->SetText(amount);
    // At the top level there is no next one: the line shows the stat as it stays, without a promise.
    const int enchantment = Deref(Item()).Enchantment();
    // One level below MaxEnchantment still has a next amount; at MaxEnchantment the field is
    // emptied and hidden.
    const bool hasNext = enchantment < EquipItem::MaxEnchantment;
    View().NextAmount->SetText(hasNext ? AmountAt(enchantment + 1) : std::string());
    View().NextAmount->GetSceneObject().SetActive(hasNext);
    // The arrow is looked up by name and not among the view's required fields, so a template may
    // do without it.
    if (SceneObject* arrow = GetSceneObject().Find("Arrow")) arrow->SetActive(hasNext);
}

void UpgradeEffectSuccessUI::ShowAmounts(const std::string& amount) {
    // The item already has its new level: at level 3 the earlier amount is calculated at 2, while
    // `amount` belongs to 3.
    View().Amount->SetText(AmountAt(Deref(Item()).Enchantment() - 1));
    View().NextAmount->SetText(amount);
}

UpgradeEffectFailUI::UpgradeEffectFailUI(const EffectDescription& description, EquipItem* item,
                                         const EquipItemDescription& itemDesc, int previousEnchantment)
    : EffectUIBase(description, item, itemDesc), _previousEnchantment(previousEnchantment) {}

void UpgradeEffectFailUI::ShowAmounts(const std::string& amount) {
    // The item knows only the level it fell to, so the level before the attempt comes in through
    // the constructor.
    View().Amount->SetText(AmountAt(_previousEnchantment));
    View().NextAmount->SetText(amount);
}

void UpgradeEffectNeutralUI::ShowAmounts(const std::string& amount) {
    View().Amount->SetText(amount);
    View().NextAmount->SetText(amount);
}

void AffixTextUIView::Describe(Fields& fields) {
    fields.Required("Header", Header);
    fields.Required("Text", Text);
    fields.Required("Paragraph", Paragraph);
}

AffixTextUI::AffixTextUI(const EffectDescription& description, const EffectViewDescription& effectView,
                         InventoryItem& item)
    : _description(&description), _effectView(effectView), _item(&item) {}

void AffixTextUI::OnInitialize() {
    UIObject::OnInitialize();
    const Color color = RarityColors::Item(_effectView.Rarity).AffixColor;
    View().Paragraph->SetColor(color);
    // `effectView` is captured by reference and must outlive this text; the item is weak, so the
    // text does not keep it alive.
    View().Text->SetComposed([description = _description, &effectView = _effectView,
                              item = Weak<InventoryItem>(_item.Get()), color] {
        if (!item) return std::string();
        const std::string header = RichTextUtil::GetColorizedText(effectView.Name() + "\n", color);
        // The constructor accepts any InventoryItem, but the text needs equipment, whose
        // description the second parser takes.
        auto& equipment = CastTo<EquipItem>(*item.Get());
        return header +
               ItemsDataParser::Parse(AffixesParser::ParseString(*description, effectView, item.Get()),
                                      equipment.Description(), &equipment);
    });
}

} // namespace Saltwake::World
