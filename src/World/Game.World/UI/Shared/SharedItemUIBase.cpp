/*
 * Draws item cells: one base paints the rarity colours and switches the overlays of a shared
 * template, and the cells built on it fill in the icon, amounts and marks of their kind of item.
 * Each constructor hands its rarity to SetRarity, and OnInitialize then runs from the base
 * outwards, because painting needs the rarity and icon lookups need the atlas fetched in the
 * inventory layer. Selection and activation are flags in the base that decide which colours Paint
 * receives. Presses leave through the Clicked and BasketDeselectClicked events, which are emptied
 * on drop. The factory at the end maps an item category to its cell.
 */
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"

#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/HeroItem.h"
#include "Model/Game.Models/Items/RecipeItem.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shared/SkillMarkers.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "World/Game.World/Views/HeroesViewUtil.h"

namespace Saltwake::World {

// Only the owned part is coloured, and only when it falls short: 3 of 5 gives a red 3 followed by
// a plain /5, while 5 of 5 stays plain. A surplus is not capped, so 12 of 5 reads 12/5.
std::string RequiredAmountText(int have, int need) {
    const std::string owned = std::to_string(have);
    return (have < need ? "<color=#FF7070>" + owned + "</color>" : owned) + "/" + std::to_string(need);
}

void SharedItemUIBaseView::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("BasketDeselect", BasketDeselect);
    fields.Required("Image", Image);
    fields.Required("Grade", Grade);
    fields.Required("ImageBack", ImageBack);
    fields.Required("Border", Border);
    fields.Required("AmountBack", AmountBack);
    fields.Required("Blocker", Blocker);
    fields.Required("Activated", Activated);
    fields.Required("HeroImage", HeroImage);
    fields.Required("EnchantmentBack", EnchantmentBack);
    fields.Required("SelectedCheck", SelectedCheck);
    fields.Required("SelectedCounter", SelectedCounter);
    fields.Required("ActiveSelected", ActiveSelected);
    fields.Required("Hero", Hero);
    fields.Required("RedMarker", RedMarker);
    fields.Required("Production", Production);
    fields.Required("Inventory", Inventory);
    fields.Required("AmountBlock", AmountBlock);
    fields.Required("GrayedOut", GrayedOut);
    fields.Required("LockIcon", LockIcon);
    fields.Required("ShineEffect", ShineEffect);
    fields.Required("RewardReceived", RewardReceived);
    fields.Required("GachaReceived", GachaReceived);
    fields.Required("EnchantmentBlock", EnchantmentBlock);
    fields.Required("Bonus", Bonus);
    fields.Required("ResurrectionIcon", ResurrectionIcon);
    fields.Required("HealingIcon", HealingIcon);
    fields.Required("StaminaIcon", StaminaIcon);
    fields.Required("AttackIcon", AttackIcon);
    fields.Required("DefenseIcon", DefenseIcon);
    fields.Required("Amount", Amount);
    // The one reference a template may leave out, so code that uses it tests it first; the others
    // are dereferenced without a test.
    fields.Optional("AmountSelected", AmountSelected);
    fields.Required("EnchantmentAmount", EnchantmentAmount);
    fields.Required("SkillContainer", SkillContainer);
    fields.Required("Animation", Animation);
}

// The common cell.

Color SharedItemUIBase::GradeColor() const {
    // The colour getters look the palette up on each call instead of keeping a copy. RecipeItemUI
    // has its own grade colour for blueprints and shares the rest.
    return RarityColors::Item(_rarity).Grade;
}
Color SharedItemUIBase::GradeActiveColor() const {
    return RarityColors::Item(_rarity).GradeActive;
}
Color SharedItemUIBase::BackColor() const {
    return RarityColors::Item(_rarity).Back;
}
Color SharedItemUIBase::BackSelectColor() const {
    return RarityColors::Item(_rarity).BackSelect;
}
Color SharedItemUIBase::BackDeselectColor() const {
    return RarityColors::Item(_rarity).BackDeselect;
}
Color SharedItemUIBase::BackActiveColor() const {
    return RarityColors::Item(_rarity).BackActive;
}
Color SharedItemUIBase::BorderColor() const {
    return RarityColors::Item(_rarity).Border;
}
Color SharedItemUIBase::BorderActiveColor() const {
    return RarityColors::Item(_rarity).BorderActive;
}

void SharedItemUIBase::OnInitialize() {
    UIObject::OnInitialize();
    // -1 marks a rarity that was never set. Failing here, before the first palette lookup, points
    // at the derived constructor that skipped SetRarity.
    if (_rarity == -1) throw InvalidOperationError("Rarity must be initialized in derived classes");
    // Stored before the first paint, since RecipeItemUI::GradeColor reads the description rather
    // than looking the rarity up.
    _rarityDescription = &RarityColors::Item(_rarity);
    SetDefaultRarity();
}

// Changes colours only and records nothing, so a paint lasts until the next one. The border, the
// amount plate and the enchantment plate share one colour and must change together.
void SharedItemUIBase::Paint(Color grade, Color borders, Color back) {
    const SharedItemUIBaseView& view = View();
    view.Grade->SetColor(grade);
    for (const Weak<Image>& image : {view.Border, view.AmountBack, view.EnchantmentBack})
        image->SetColor(borders);
    view.ImageBack->SetColor(back);
}

// The resting look, chosen by the selection flag alone. Select and Activate come back to it when
// they switch off, so it has to follow any change of that flag.
void SharedItemUIBase::SetDefaultRarity() {
    if (_isSelected) Paint(GradeActiveColor(), BorderColor(), BackSelectColor());
    else Paint(GradeColor(), BorderColor(), BackColor());
}

void SharedItemUIBase::Select(bool select, bool activeSelect) {
    View().SelectedCheck->SetActive(select);
    // Without activeSelect the second mark keeps whatever state it had, in both directions.
    if (activeSelect) View().ActiveSelected->SetActive(select);
    // Set before the repaint: SetDefaultRarity reads this flag, and with the old value a
    // deselected cell would keep its selected colours.
    _isSelected = select;
    if (select) Paint(GradeActiveColor(), BorderColor(), BackSelectColor());
    else SetDefaultRarity();
}

// Activation covers selection without ending it. With activeSelect, a selected cell loses both
// marks while active, yet _isSelected stays true, so switching off brings back the marks and the
// selected colours.
void SharedItemUIBase::Activate(bool activate, bool activeSelect) {
    View().Activated->GetSceneObject().SetActive(activate);
    _isActivated = activate;
    if (activate) {
        if (activeSelect) {
            View().ActiveSelected->SetActive(false);
            View().SelectedCheck->SetActive(false);
        }
        Paint(GradeActiveColor(), BorderActiveColor(), BackActiveColor());
    } else {
        // Pass the same activeSelect as when switching on; otherwise the marks hidden then stay
        // hidden although the cell is still selected.
        if (activeSelect) {
            View().ActiveSelected->SetActive(_isSelected);
            View().SelectedCheck->SetActive(_isSelected);
        }
        SetDefaultRarity();
    }
}

// Changes the overlay and the flag only; the button still takes presses, unlike after Block.
void SharedItemUIBase::GrayOut(bool isGrayOut) {
    View().GrayedOut->SetActive(isGrayOut);
    _isGrayedOut = isGrayOut;
}

void SharedItemUIBase::Lock(bool isLock) {
    View().LockIcon->SetActive(isLock);
    _isLocked = isLock;
}

// By default a cell has no copy, so callers holding the base type must expect null. The overrides
// here ignore the scene object and build a new cell from the same description and item; selection,
// locks and overridden texts are not carried over.
Ref<SharedItemUIBase> SharedItemUIBase::Clone(AnySceneObject) {
    return nullptr;
}

void SharedItemUIBase::Block(bool block) {
    View().Button->SetInteractable(!block);
    View().Blocker->GetSceneObject().SetActive(block);
}

// Stops presses without showing the blocker. A later Block(false) makes the button interactable
// again.
void SharedItemUIBase::DeactivateItem() {
    View().Button->SetInteractable(false);
}

void SharedItemUIBase::ShowAmountBlock(bool isShow) {
    View().AmountBlock->SetActive(isShow);
}

void SharedItemUIBase::ShowShineEffect(bool isShow) {
    View().ShineEffect->SetActive(isShow);
}

void SharedItemUIBase::ShowRewardReceived(bool isShow) {
    View().RewardReceived->SetActive(isShow);
}

void SharedItemUIBase::ShowAnimatedRewardReceived(bool isShow) {
    View().GachaReceived->SetActive(isShow);
}

void SharedItemUIBase::ShowBonusBlock(bool isShow) {
    View().Bonus->SetActive(isShow);
}

// Holds until the amount is next written; UpdateState of a material, consumable or hero upgrade
// replaces it with the item's own count.
void SharedItemUIBase::OverrideAmountText(std::string_view text) {
    View().Amount->SetText(text);
}

ClipPlayer& SharedItemUIBase::ShowAnimation(std::string_view clipName) {
    ClipPlayer& animation = *View().Animation;
    animation.Play(clipName);
    return animation;
}

// Cells of inventory items.

SharedInventoryItemUIBase::SharedInventoryItemUIBase(const InventoryItemDescription& description,
                                                     InventoryItem* item)
    : _itemCategory(description.Category), _description(&description), _item(item) {}

void SharedInventoryItemUIBase::OnInitialize() {
    SharedItemUIBase::OnInitialize();
    OnClick(View().BasketDeselect, [this] { BasketDeselectClicked(*this); });
    OnClick(View().Button, [this] { Clicked(*this); });
    // SetIcon and ShowOwnerIcon search this atlas, so derived cells must call this method before
    // either of them.
    _atlas = SharedIcons::Atlas();
}

// Both events are emptied before the base drops the cell, so no subscriber stays attached to a
// cell that is gone.
void SharedInventoryItemUIBase::OnDrop() {
    Clicked.Clear();
    BasketDeselectClicked.Clear();
    SharedItemUIBase::OnDrop();
}

void SharedInventoryItemUIBase::SetIcon(std::string_view name) {
    View().Image->SetSprite(SharedIcons::Find(*_atlas, name));
}

// Counts by description, so it also works for a cell without an item. UpdateState reads the item
// itself and needs one.
void SharedInventoryItemUIBase::ShowHeldAmount(const Inventory& inventory) {
    View().Amount->SetText(std::to_string(inventory.GetItemAmount(*_description)));
}

// Leaves no flag behind: the next Select, Activate or SetDefaultRarity paints over these colours,
// while the deselect button stays visible.
void SharedInventoryItemUIBase::SetBasketMode() {
    View().BasketDeselect->GetSceneObject().SetActive(true);
    Paint(GradeActiveColor(), BorderColor(), BackDeselectColor());
}

// A cell without an item counts as holding 0, so a requirement of 5 reads as a red 0 followed by
// /5.
void SharedInventoryItemUIBase::OverrideAmountTextWithReqAmount(int reqAmount) {
    View().Amount->SetText(RequiredAmountText(_item ? _item->GetAmount() : 0, reqAmount));
}

// Equipment.

SharedEquippingItemUI::SharedEquippingItemUI(const InventoryItemDescription& description, InventoryItem* item)
    : SharedInventoryItemUIBase(description, item),
      _viewDescription(ViewBag::Get<EquipItemViewDescription>(description)) {
    SetRarity(description.Rarity);
}

void SharedEquippingItemUI::OnInitialize() {
    SharedInventoryItemUIBase::OnInitialize();
    // The count is hidden because this cell shows an enchantment level and a wearer instead of a
    // stack size.
    ShowAmountBlock(false);
    SetIcon(_viewDescription.Icon);
    UpdateState();
}

// Refreshes what can change during the life of an item, its wearer and its enchantment; the icon
// comes from the description and is set once.
void SharedEquippingItemUI::UpdateState() {
    ShowOwnerIcon(true);
    UpdateEnchantment();
}

Ref<SharedItemUIBase> SharedEquippingItemUI::Clone(AnySceneObject) {
    return New<SharedEquippingItemUI>(Description(), Item());
}

void SharedEquippingItemUI::ShowOwnerIcon(bool isShow) {
    auto* item = As<EquipItem>(Item());
    ICharacter* owner = item ? item->Owner() : nullptr;
    // The block needs both the request and a wearer, so a bare description or an unworn item hides
    // it even when isShow is true.
    View().Hero->SetActive(isShow && owner);
    if (!isShow || !owner) return;
    const auto& character = ViewBag::Get<CharacterViewDescription>(owner->CharacterDescription());
    if (character.Icon.empty()) return;
    View().HeroImage->SetSprite(SharedIcons::Find(*Atlas(), character.IconInventory));
}

// An enchantment of 0 hides the block, as does a cell without an equipment item; a level of 3
// shows +3.
void SharedEquippingItemUI::UpdateEnchantment() {
    auto* item = As<EquipItem>(Item());
    if (item && item->Enchantment() != 0) UpdateEnchantmentAmount(item->Enchantment());
    else View().EnchantmentBlock->SetActive(false);
}

// Shows the given level without comparing it with the item; the next UpdateState goes back to the
// item's own.
void SharedEquippingItemUI::UpdateEnchantmentAmount(int enchantment) {
    View().EnchantmentBlock->SetActive(true);
    View().EnchantmentAmount->SetText("+" + std::to_string(enchantment));
}

// Materials.

SharedMatItemUI::SharedMatItemUI(Inventory& inventory, const InventoryItemDescription& description,
                                 InventoryItem* item)
    : SharedInventoryItemUIBase(description, item), _inventory(&inventory),
      _viewDescription(ViewBag::Get<InventoryItemViewDescription>(description)) {
    SetRarity(description.Rarity);
}

void SharedMatItemUI::OnInitialize() {
    SharedInventoryItemUIBase::OnInitialize();
    ShowHeldAmount(*_inventory);
    SetIcon(_viewDescription.Icon);
}

// Requires an item. A cell made from a description alone gets its count from ShowHeldAmount during
// OnInitialize.
void SharedMatItemUI::UpdateState() {
    View().Amount->SetText(std::to_string(Deref(Item()).GetAmount()));
}

Ref<SharedItemUIBase> SharedMatItemUI::Clone(AnySceneObject) {
    return New<SharedMatItemUI>(*_inventory, Description(), Item());
}

// Consumables.

SharedConsumingItemUI::SharedConsumingItemUI(Inventory& inventory,
                                             const InventoryItemDescription& description, InventoryItem* item)
    : SharedInventoryItemUIBase(description, item), _inventory(&inventory),
      _viewDescription(ViewBag::Get<UseItemViewDescription>(description)) {
    SetRarity(description.Rarity);
}

void SharedConsumingItemUI::OnInitialize() {
    SharedInventoryItemUIBase::OnInitialize();
    ShowHeldAmount(*_inventory);
    SetIcon(_viewDescription.Icon);
    UpdateByEffectIcons();
}

void SharedConsumingItemUI::UpdateState() {
    View().Amount->SetText(std::to_string(Deref(Item()).GetAmount()));
}

void SharedConsumingItemUI::Lock(bool isLock) {
    // The base call goes first because UpdateByEffectIcons reads the lock flag it sets. In the
    // other order the effect icons would show the previous state.
    SharedInventoryItemUIBase::Lock(isLock);
    UpdateByEffectIcons();
}

Ref<SharedItemUIBase> SharedConsumingItemUI::Clone(AnySceneObject) {
    return New<SharedConsumingItemUI>(*_inventory, Description(), Item());
}

// Effect icons and the lock exclude each other: locking hides them, unlocking shows them again.
// Only icons of the effects this item lists are touched; the rest keep the template's state.
void SharedConsumingItemUI::UpdateByEffectIcons() {
    for (const World::ByEffectTypes type : _viewDescription.ByEffectTypes)
        GetByEffectIcon(type).SetActive(!IsLocked());
}

SceneObject& SharedConsumingItemUI::GetByEffectIcon(ByEffectTypes type) const {
    switch (type) {
    case ByEffectTypes::Resurrection: return *View().ResurrectionIcon;
    case ByEffectTypes::Healing: return *View().HealingIcon;
    case ByEffectTypes::Stamina: return *View().StaminaIcon;
    case ByEffectTypes::Attack: return *View().AttackIcon;
    case ByEffectTypes::Defense: return *View().DefenseIcon;
    // A new effect type needs its own case and icon above, or a cell listing it throws while it
    // initializes.
    default: throw OutOfRangeError(fmt::format("Wrong ByEffectType value {}", static_cast<int>(type)));
    }
}

// Hero upgrades.

SharedHeroUpgradeItemUI::SharedHeroUpgradeItemUI(Inventory& inventory,
                                                 const InventoryItemDescription& description,
                                                 InventoryItem* item)
    : SharedInventoryItemUIBase(description, item), _inventory(&inventory),
      _viewDescription(ViewBag::Get<InventoryItemViewDescription>(description)) {
    SetRarity(description.Rarity);
}

void SharedHeroUpgradeItemUI::OnInitialize() {
    SharedInventoryItemUIBase::OnInitialize();
    ShowHeldAmount(*_inventory);
    // Blank until ChangeAmountSelected supplies a number, so the template's own text does not
    // show.
    if (View().AmountSelected) View().AmountSelected->SetText("");
    SetIcon(_viewDescription.Icon);
    const auto* heroItem = As<const HeroItemDescription>(&Description());
    // Upgrades tied to no hero skip the lookup and get no marker, and _hero is not assigned for
    // them.
    if (heroItem && !heroItem->Hero.empty()) {
        _hero = &PathUtil::GetModel<Hero>(*GlobalState::Context(), heroItem->Hero);
        UpdateSkillIcon();
    }
}

void SharedHeroUpgradeItemUI::UpdateState() {
    View().Amount->SetText(std::to_string(Deref(Item()).GetAmount()));
}

Ref<SharedItemUIBase> SharedHeroUpgradeItemUI::Clone(AnySceneObject) {
    return New<SharedHeroUpgradeItemUI>(*_inventory, Description(), Item());
}

// Dereferences _hero, so it may be called only for an item whose description names a hero, and
// only after OnInitialize has found that hero. UpdateWeaponIcon has the same condition.
void SharedHeroUpgradeItemUI::UpdateSkillIcon() {
    AddSkillMarker(HeroesViewUtil::GetSkillMarkerTypeBySkill(_hero->Description()), View().SkillContainer,
                   *this);
}

void SharedHeroUpgradeItemUI::UpdateWeaponIcon() {
    AddSkillMarker(HeroesViewUtil::GetSkillMarkerTypeByWeapon(_hero->Description()), View().SkillContainer,
                   *this);
}

// At 0 the counter is hidden, though the text, where the template has one, is still set to 0.
void SharedHeroUpgradeItemUI::ChangeAmountSelected(int amount) {
    View().SelectedCounter->SetActive(amount > 0);
    if (View().AmountSelected) View().AmountSelected->SetText(std::to_string(amount));
}

void SharedHeroUpgradeItemUI::UpdateRequirement(int amountReq) {
    View().Amount->SetText(RequiredAmountText(Item() ? Item()->GetAmount() : 0, amountReq));
}

// Blueprints.

RecipeItemUI::RecipeItemUI(const RecipeItemDescription& description, Ref<Sprite> icon, int rarity)
    : _description(&description), _icon(std::move(icon)) {
    // The caller supplies the rarity and a ready sprite, so this cell needs neither an atlas nor a
    // view description.
    SetRarity(rarity);
}

// Usable only once the base OnInitialize has stored the rarity description.
Color RecipeItemUI::GradeColor() const {
    return RarityDescription().RecipeColor;
}

void RecipeItemUI::OnInitialize() {
    SharedItemUIBase::OnInitialize();
    OnClick(View().Button, [this] { Clicked(*this); });
    View().Image->SetSprite(_icon);
}

void RecipeItemUI::OnDrop() {
    Clicked.Clear();
    SharedItemUIBase::OnDrop();
}

namespace SharedItemUIFactory {

// The item may be null, which gives a cell for something the player does not hold; avoid
// UpdateState on the stacked kinds then. The inventory goes only to the kinds that show a held
// count, and those cells keep it for their clones.
Ref<SharedInventoryItemUIBase> Create(Inventory& inventory, const InventoryItemDescription& description,
                                      InventoryItem* item) {
    switch (description.Category) {
    case ItemCategory::Equipment: return New<SharedEquippingItemUI>(description, item);
    case ItemCategory::Mats: return New<SharedMatItemUI>(inventory, description, item);
    case ItemCategory::Consumable: return New<SharedConsumingItemUI>(inventory, description, item);
    case ItemCategory::HeroUpgrade: return New<SharedHeroUpgradeItemUI>(inventory, description, item);
    default: break;
    }
    // Reached by any category without a case above, so a new category needs both a cell class and
    // a case here.
    throw OutOfRangeError(
        fmt::format("No cell shows an item of the category {}", EnumName(description.Category)));
}

} // namespace SharedItemUIFactory

} // namespace Saltwake::World
