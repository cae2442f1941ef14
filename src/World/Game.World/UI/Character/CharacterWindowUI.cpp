/*
 * Runs the character window: hero cards, the chosen hero's figure, stats and six equipment slots,
 * and the panels for equipment, skills and upgrades. `_currentHeroSlot` is the state the parts
 * share: they read the hero through `CurrentHero`, so a card has to be selected before anything
 * else is drawn. A click on a card moves that choice and redraws the rest. A click on a slot or on
 * the skills, level-up or upgrade button hides parts of the hero window and creates its panel, or
 * shows the one made earlier; the panel's `Hidden` signal brings the hero window back.
 */
#include "World/Game.World/UI/Character/CharacterWindowUI.h"

#include "Base/Errors.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Effects/Kinds/ExperienceEffect.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Localization/LocalizationHelper.h"
#include "Shell/Game/Services/Badges/BadgeKinds.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/HeroesUtils.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/CharacterUiAnimation.h"
#include "World/Game.World/UI/Character/EquipmentWindowUI.h"
#include "World/Game.World/UI/Character/HeroUpgradeUI.h"
#include "World/Game.World/UI/Character/MoreHeroInfoUI.h"
#include "World/Game.World/UI/Character/SkillsUpgradeUI.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

#include <algorithm>

namespace Saltwake::World {

// The position in this array picks the container in `View().ItemSlots`: `Boots`, at index 2, goes
// into the third one. Reordering it moves the slots on screen.
const std::array<ItemSlotType, 6> CharacterSlotPlaces{ItemSlotType::Weapon, ItemSlotType::Chest,
                                                      ItemSlotType::Boots,  ItemSlotType::Necklace,
                                                      ItemSlotType::Ring,   ItemSlotType::Earring};

namespace {

// For callers that cannot go on without the slot: a hero lacking that type raises an error here,
// so the returned reference needs no check. The slot itself may still hold no item.
ItemSlot& SlotOf(Hero& hero, ItemSlotType type) {
    ItemSlot* slot = hero.ItemSlots().FindSlotByType(type);
    if (!(slot != nullptr))
        throw InvalidOperationError("CharacterWindowUI::SlotOf/Hero has no slot of that type");
    return *slot;
}

// Reads the tag from the slot's description and not from the item in it, so the type can be named
// while the slot is empty. A missing slot or one without tags gives an empty string instead of an
// error.
std::string FirstTagOf(Hero& hero, ItemSlotType type) {
    ItemSlot* slot = hero.ItemSlots().FindSlotByType(type);
    if (!slot || slot->Description().ItemTags.empty()) return {};
    return slot->Description().ItemTags[0];
}

} // namespace

void ItemSlotUIView::Describe(Fields& fields) {
    fields.Required("SlotButton", SlotButton);
    fields.Required("Selected", Selected);
    fields.Required("Icon", Icon);
    fields.Required("EquipContainer", EquipContainer);
    fields.Required("Notification", Notification);
    fields.Required("RarityBack", RarityBack);
    fields.Required("RarityBorder", RarityBorder);
    fields.Required("ItemImage", ItemImage);
}

// Keeps only a pointer to the slot, which must stay alive until `UpdateView` points the widget at
// another one.
ItemSlotUI::ItemSlotUI(ItemSlot& slot, Ref<SpriteAtlas> atlas)
    : _itemSlot(&slot), _uiAtlas(std::move(atlas)) {}

void ItemSlotUI::OnInitialize() {
    UIObject::OnInitialize();
    UpdateView(*_itemSlot);
    // The widget lights itself up before it reports the click. Putting out the slot chosen before
    // is left to the listener, since a widget does not know the others.
    OnClick(View().SlotButton, [this] {
        SelectSlot(true);
        Clicked(_itemSlot->Description().ItemSlotType, *this);
    });
}

void ItemSlotUI::OnBadgeChanged(bool state) {
    View().Notification->SetActive(state);
}

// The badge holds a handler bound to this widget, so the handler has to go first; a badge living
// longer than the widget would otherwise call into it.
void ItemSlotUI::OnDrop() {
    if (_badge) _badge->Changed.Remove({this, &ItemSlotUI::OnBadgeChanged});
    _badge = nullptr;
    Clicked.Clear();
    UIObject::OnDrop();
}

// Points the widget at a slot and redraws it, so the same widget serves one hero after another and
// also shows a change of item.
void ItemSlotUI::UpdateView(ItemSlot& slot) {
    _itemSlot = &slot;
    // The old badge is left before the new one is fetched. Without this, after a switch from one
    // hero to another the first hero's badge would still turn the mark on and off, and a redraw of
    // the same slot would subscribe twice.
    if (_badge) _badge->Changed.Remove({this, &ItemSlotUI::OnBadgeChanged});
    _badge = HeroItemSlotButtonBadge::Get(slot, true);
    if (_badge) _badge->Changed.Add({this, &ItemSlotUI::OnBadgeChanged});
    // The subscription tells only of later changes, so the present state is read here once. A slot
    // with no badge shows no mark.
    View().Notification->SetActive(_badge && _badge->State());
    EquipItem* item = slot.GetItem();
    if (item) {
        const RarityViewDescription& colors = RarityColors::Item(item->Description().Rarity);
        View().RarityBack->SetColor(colors.Grade);
        View().RarityBorder->SetColor(colors.Border);
        const auto& view = ViewBag::Get<EquipItemViewDescription>(item->Description());
        View().ItemImage->SetSprite(SharedIcons::Find(*_uiAtlas, view.Icon));
    }
    // An empty slot is only its sunken well and glyph: the rarity's back and frame belong to an item.
    View().RarityBack->GetSceneObject().SetActive(item != nullptr);
    View().RarityBorder->GetSceneObject().SetActive(item != nullptr);
    View().Icon->SetActive(item == nullptr);
    View().EquipContainer->SetActive(item != nullptr);
}

void ItemSlotUI::SelectSlot(bool isSelected) {
    View().Selected->SetActive(isSelected);
}

void CharacterWindowUIView::Describe(Fields& fields) {
    fields.Required("HeroesContent", HeroesContent);
    fields.Required("HeroesWindowRoot", HeroesWindowRoot);
    fields.Required("HeroeView", HeroeView);
    fields.Required("HeroeViewUpgrade", HeroeViewUpgrade);
    fields.Required("EquipWindowRoot", EquipWindowRoot);
    fields.Required("EquipItemsContainer", EquipItemsContainer);
    fields.Required("CharacterUiAnimation", CharacterUiAnimation);
    fields.Required("CharacterUiAnimationUpgrade", CharacterUiAnimationUpgrade);
    fields.Required("MoreHeroInfoOverlay", MoreHeroInfoOverlay);
    fields.Required("SkillsUpgrade", SkillsUpgrade);
    fields.Required("HeroUpgrade", HeroUpgrade);
    fields.Required("PlayerCoinRoot", PlayerCoinRoot);
    fields.Required("WeaponContainer", WeaponContainer);
    fields.Required("WeaponContainerUpgrade", WeaponContainerUpgrade);
    fields.Required("RareMarkerContainer", RareMarkerContainer);
    fields.Required("ItemSlots", ItemSlots);
    fields.Required("CloseButton", CloseButton);
    fields.Required("BackButton", BackButton);
    fields.Required("SkillsButton", SkillsButton);
    fields.Required("UpgradeButton", UpgradeButton);
    fields.Required("LevelUpButton", LevelUpButton);
    fields.Required("MoreInfoButton", MoreInfoButton);
    fields.Required("SkillsButtonNotification", SkillsButtonNotification);
    fields.Required("UpgradeButtonNotification", UpgradeButtonNotification);
    fields.Required("LevelUpButtonNotification", LevelUpButtonNotification);
    fields.Required("HeaderText", HeaderText);
    fields.Required("HeaderSubText", HeaderSubText);
    fields.Required("WeaponImage", WeaponImage);
    fields.Required("WeaponImageCatalyst", WeaponImageCatalyst);
    fields.Required("WeaponImageUpgrade", WeaponImageUpgrade);
    fields.Required("WeaponImageUpgradeCatalyst", WeaponImageUpgradeCatalyst);
    fields.Required("HeroName", HeroName);
    fields.Required("WeaponType", WeaponType);
    fields.Required("ArmorType", ArmorType);
    fields.Required("LevelCurrent", LevelCurrent);
    fields.Required("LevelMax", LevelMax);
    fields.Required("LevelBar", LevelBar);
    fields.Required("MaxHealth", MaxHealth);
    fields.Required("AttackStrangth", AttackStrangth);
    fields.Required("MeleeArmour", MeleeArmour);
    fields.Required("RangeArmour", RangeArmour);
    fields.Required("CoinAmount", CoinAmount);
    fields.Required("UpgradeEffect", UpgradeEffect);
    fields.Required("LevelEffect", LevelEffect);
}

// Valid only once `SelectHeroSlot` has stored a card; before that there is no card to ask.
Hero& CharacterWindowUI::CurrentHero() const {
    return _currentHeroSlot->GetHero();
}

void CharacterWindowUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    // Paired with the opposite call in `OnDrop`, which brings the common UI back when the window
    // goes.
    UIActivityController::ActivateCommonUI(false);
    // Empties both containers, so that they hold only the cards and the marker created below.
    View().HeroesContent->GetSceneObject().DestroyChildren();
    View().RareMarkerContainer->GetSceneObject().DestroyChildren();
    // Has to be loaded before the hero view and the item slots are built, as both take their
    // sprites from it.
    _atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);

    IContext& context = *GlobalState::Context();
    _inventory = &Inventory::Of(context);
    for (const Ref<InventoryItem>& item : _inventory->GetItemsByCategory(ItemCategory::Equipment)) {
        if (auto* equip = dynamic_cast<EquipItem*>(item.Get())) _items.push_back(equip);
    }
    auto& resources = context.GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    Observe(resources, resources.Categories().Changed, &CharacterWindowUI::OnResourceChange);

    // Notes how much experience each book gives, for the upgrade panel. Only the first automatic
    // effect counts: a book whose first effect has an amount of 100 is entered with 100, whatever
    // follows it. A book without automatic effects gets no entry.
    for (const Ref<InventoryItem>& item : _inventory->GetItemsByCategory(ItemCategory::HeroUpgrade)) {
        auto* book = dynamic_cast<UseItem*>(item.Get());
        if (!book) continue;
        const std::vector<std::string>& effects = book->Description().GetEffects(EffectGroupType::Auto);
        if (effects.empty()) continue;
        _expFromBooks[book] =
            PathUtil::GetDescription<ExperienceEffectDescription>(context, effects[0])->Amount;
    }

    // This call comes first because it selects the current hero's card, and the calls after it all
    // read that hero.
    UpdateHeroSlots();
    UpdateHeroView(true);
    UpdateHeroInfo();
    InitItemSlots();
    UpdateButtons();

    OnClick(View().CloseButton, {this, &CharacterWindowUI::OnCloseButtonClicked});
    OnClick(View().BackButton, {this, &CharacterWindowUI::OnBackButtonClicked});
    OnClick(View().SkillsButton, {this, &CharacterWindowUI::OnSkillsButtonClick});
    OnClick(View().UpgradeButton, {this, &CharacterWindowUI::OnUpgradeButtonClick});
    OnClick(View().LevelUpButton, {this, &CharacterWindowUI::OnLevelUpButtonClick});
    OnClick(View().MoreInfoButton, {this, &CharacterWindowUI::OnMoreInfoButtonClick});

    // `OnResourceChange` runs only on a change, so the first amount is written here.
    View().CoinAmount->SetText(std::to_string(resources["gold"].GetAmount()));
}

void CharacterWindowUI::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    CanvasUIObject::OnDrop();
}

// Builds the cards of the heroes that are ready, or refreshes and reorders them. It runs at
// opening and again when the upgrade panel closes, because a new level can change a hero's place.
void CharacterWindowUI::UpdateHeroSlots() {
    IContext& context = *GlobalState::Context();
    auto& currentParty = context.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    HeroParty& party = currentParty.Current();
    auto inParty = [&](const Hero& hero) {
        return std::ranges::any_of(party.Characters(),
                                   [&](const Link<Hero>& link) { return link.Get() == &hero; });
    };

    std::vector<Hero*> heroes;
    for (Hero& hero : context.GetChild<HeroCollection>(BlEntityId::Heroes).GetSortedCollection()) {
        if (hero.ReadyStatus() == Hero::StatusReady) heroes.push_back(&hero);
    }
    // A hero with no weapon slot or an empty one gets a fixed rank, as there is no item
    // description to take an order from.
    auto weaponOrder = [](Hero& hero) {
        ItemSlot* weapon = hero.ItemSlots().FindSlotByType(ItemSlotType::Weapon);
        return weapon && weapon->GetItem() ? ItemsViewUtil::GetOrderByTag(weapon->GetItem()->Description())
                                           : 14;
    };
    // Party members come first, then higher levels, then the weapon's order. A party hero of level
    // 3 thus stands before an outsider of level 9, and two outsiders of level 9 are parted by
    // their weapons. The sort is stable, so full ties keep the order of the sorted collection.
    std::ranges::stable_sort(heroes, [&](Hero* a, Hero* b) {
        if (inParty(*a) != inParty(*b)) return inParty(*a);
        if (a->Level() != b->Level()) return a->Level() > b->Level();
        return weaponOrder(*a) < weaponOrder(*b);
    });

    // A refresh keeps the hero the player has chosen; only the first run, with no card selected
    // yet, falls back to the party's current hero.
    Hero* shown = _currentHeroSlot ? &_currentHeroSlot->GetHero() : currentParty.CurrentHero();
    for (int i = 0; i < static_cast<int>(heroes.size()); ++i) {
        Hero* hero = heroes[i];
        Ref<HeroSlotUI> card;
        // A hero met before keeps its card, which is only moved to its new index and brought up to
        // date. `_currentHeroSlot` therefore stays valid and the click is listened to once.
        if (const Ref<HeroSlotUI>* existing = _heroSlots.Find(hero)) {
            card = *existing;
            GetUIManager().SetUiObjectIndex(card.Get(), i);
            card->SelectSlot(inParty(*hero));
            card->ActivateSlot(hero == shown);
            card->UpdateState();
        } else {
            card = GetUIManager().CreateUiObject(New<HeroSlotUI>(*hero, hero == shown, inParty(*hero)),
                                                 View().HeroesContent, this);
            Listen(card, &HeroSlotUI::SlotClicked, {this, &CharacterWindowUI::OnHeroSlotClick});
            _heroSlots[hero] = card;
        }
        // On the first run this sets `_currentHeroSlot` and the header; on a refresh the card is
        // already the current one and the call returns at once.
        if (hero == shown) SelectHeroSlot(*card);
    }
}

// Moves the choice to this card and names the hero in the header, but redraws nothing else; the
// caller has to do that.
void CharacterWindowUI::SelectHeroSlot(HeroSlotUI& card) {
    if (_currentHeroSlot.Get() == &card) return;
    ViewBag::Get<CharacterViewDescription>(card.GetHero().Description()).Name.ShowIn(*View().HeaderText);
    // The old card is switched off while `_currentHeroSlot` still points to it. On the first
    // selection there is none.
    if (_currentHeroSlot) _currentHeroSlot->ActivateSlot(false);
    _currentHeroSlot = &card;
    card.ActivateSlot(true);
}

void CharacterWindowUI::OnHeroSlotClick(HeroSlotUI& card) {
    // Must come before the updates, which would otherwise draw the hero chosen before.
    SelectHeroSlot(card);
    UpdateHeroInfo();
    UpdateHeroView(true);
    UpdateItemSlots();
    UpdateButtons();
}

// The flag chooses between two sets of widgets, the one of the hero window and the one of the
// upgrade panel. Only the chosen set gets the figure and the weapon's sprite, so each change
// between them needs another call.
void CharacterWindowUI::UpdateHeroView(bool isHeroWindow) {
    CharacterWindowUIView& view = View();
    view.HeroeView->SetActive(isHeroWindow);
    view.HeroeViewUpgrade->SetActive(!isHeroWindow);
    Hero& hero = CurrentHero();
    const auto& heroView = ViewBag::Get<CharacterViewDescription>(hero.Description());
    Game::CharacterUiAnimation& figure =
        isHeroWindow ? *view.CharacterUiAnimation : *view.CharacterUiAnimationUpgrade;
    if (!heroView.FullBodyPrefab.empty())
        figure.ShowCharacter(heroView.FullBodyPrefab, heroView.FullBodyScaleModifier, 0);

    EquipItem* weapon = SlotOf(hero, ItemSlotType::Weapon).GetItem();
    if (!weapon) return;
    const auto& weaponView = ViewBag::Get<EquipItemViewDescription>(weapon->Description());
    // A weapon counts as a catalyst when its view names a prefab; a name of blanks alone is
    // trimmed away and does not count. A catalyst uses its own images, and the containers of the
    // ordinary ones are hidden.
    const bool isCatalyst = !Strings::Trim(weaponView.WeaponPrefab).empty();
    view.WeaponContainer->SetActive(!isCatalyst);
    view.WeaponContainerUpgrade->SetActive(!isCatalyst);
    view.WeaponImage->GetSceneObject().SetActive(!isCatalyst);
    view.WeaponImageUpgrade->GetSceneObject().SetActive(!isCatalyst);
    view.WeaponImageCatalyst->GetSceneObject().SetActive(isCatalyst);
    view.WeaponImageUpgradeCatalyst->GetSceneObject().SetActive(isCatalyst);
    // With the upgrade set chosen and a catalyst in hand, for example, this is
    // `WeaponImageUpgradeCatalyst`.
    Engine::Image& target = isHeroWindow
                                ? (isCatalyst ? *view.WeaponImageCatalyst : *view.WeaponImage)
                                : (isCatalyst ? *view.WeaponImageUpgradeCatalyst : *view.WeaponImageUpgrade);
    if (Ref<Sprite> art = _atlas->Find(weaponView.ArtImage)) {
        target.SetSprite(art);
        // Comes after the sprite is set, because the native size is that of the sprite the image
        // holds.
        target.SetNativeSize();
    }
}

void CharacterWindowUI::UpdateHeroInfo() {
    Hero& hero = CurrentHero();
    CharacterWindowUIView& view = View();
    // The former marker is closed first, or each refresh would add one more to the container.
    if (_rareMarker) GetUIManager().CloseUiObject(_rareMarker.Get());
    _rareMarker = GetUIManager().CreateUiObject(RareMarkerUIFactory::Create(hero.Grade()),
                                                view.RareMarkerContainer, this);

    ViewBag::Get<CharacterViewDescription>(hero.Description()).Name.ShowIn(*view.HeroName);
    // The weapon slot gives the weapon type and the chest slot stands for the armour type.
    for (const auto& [text, type] : {std::pair{view.WeaponType.Get(), ItemSlotType::Weapon},
                                     std::pair{view.ArmorType.Get(), ItemSlotType::Chest}}) {
        const std::string tag = FirstTagOf(hero, type);
        ItemsViewUtil::GetTagString(tag); // An unknown tag is refused here, not at each drawing.
        // The tag is captured by value, because the text can be composed again after this loop has
        // ended.
        text->SetComposed([tag] { return ItemsViewUtil::GetTagString(tag); });
    }
    // Levels count from zero in the model and from one on screen: level 0 is shown as "1" and a
    // cap of 19 as "/20".
    view.LevelCurrent->SetText(std::to_string(hero.Level() + 1));
    view.LevelMax->SetText("/" + std::to_string(hero.LevelCap() + 1));
    // The bar shows the way covered from this level's experience to the next one's. With 100 and
    // 300 as the two bounds, 150 experience fills (150 - 100) / (300 - 100) = 0.25 of it. Equal
    // bounds leave nothing to divide by, and the bar is shown full. Without the casts the integer
    // division would drop the fraction.
    const int from = hero.Level2Exp();
    const int to = hero.NextLevel2Exp();
    view.LevelBar->SetFillAmount(
        to == from ? 1.f : static_cast<float>(hero.Experience() - from) / static_cast<float>(to - from));
    view.MaxHealth->SetText(StringUtil::GetRoundedString(static_cast<float>(hero.MaxHealth())));
    view.AttackStrangth->SetText(StringUtil::GetRoundedString(HeroesUtils::GetAttackPower(hero)));
    view.MeleeArmour->SetText(StringUtil::GetRoundedString(HeroesUtils::GetArmour(DamageType::Melee, hero)));
    view.RangeArmour->SetText(StringUtil::GetRoundedString(HeroesUtils::GetArmour(DamageType::Range, hero)));
}

// Creates the slot widgets once, at opening. They are kept by type, so a change of hero only needs
// `UpdateItemSlots` to point them at other slots.
void CharacterWindowUI::InitItemSlots() {
    Hero& hero = CurrentHero();
    for (size_t i = 0; i < CharacterSlotPlaces.size(); ++i) {
        const ItemSlotType type = CharacterSlotPlaces[i];
        auto widget = GetUIManager().CreateUiObjectOn(New<ItemSlotUI>(SlotOf(hero, type), _atlas),
                                                      View().ItemSlots.at(i), this);
        Listen(widget, &ItemSlotUI::Clicked, {this, &CharacterWindowUI::OnItemSlotClick});
        _itemSlots[type] = widget;
    }
}

// Asks the current hero for each slot anew, so it serves both a change of hero and a change of
// equipment. Every hero shown must have all six slot types, as `SlotOf` raises an error for a
// missing one.
void CharacterWindowUI::UpdateItemSlots() {
    for (const auto& [type, widget] : _itemSlots) widget->UpdateView(SlotOf(CurrentHero(), type));
}

void CharacterWindowUI::UpdateButtons() {
    Hero& hero = CurrentHero();
    // A hero may have no badge of a kind; its mark is then hidden.
    const auto shows = [](const BadgeBase* badge) { return badge && badge->State(); };
    View().LevelUpButtonNotification->SetActive(shows(HeroLevelUpButtonBadge::Get(hero, true)));
    View().UpgradeButtonNotification->SetActive(shows(HeroUpgradeBadge::Get(hero, true)));
    View().SkillsButtonNotification->SetActive(shows(HeroSkillsButtonBadge::Get(hero, true)));
    // Exactly one of the two buttons is shown. A hero at level 19 with a cap of 19 gets the
    // upgrade button while a higher grade is left; at level 18, or at the highest grade, the
    // level-up button is shown.
    const bool upgrade = hero.Level() == hero.LevelCap() && !hero.IsMaxGrade();
    View().UpgradeButton->GetSceneObject().SetActive(upgrade);
    View().LevelUpButton->GetSceneObject().SetActive(!upgrade);
}

// The way back from any of the panels, called by the handlers of their `Hidden` signals. It also
// turns `HeroeView` on, which the upgrade panel's buttons switch off and `HideHeroWindow` leaves
// alone.
void CharacterWindowUI::ShowHeroWindow() {
    View().CloseButton->GetSceneObject().SetActive(true);
    View().HeroesWindowRoot->SetActive(true);
    View().EquipItemsContainer->SetActive(true);
    View().HeroeView->SetActive(true);
    View().PlayerCoinRoot->SetActive(false);
    View().HeaderSubText->GetSceneObject().SetActive(false);
    ShowHeroButtons(true);
}

// Switches the parent of the skills button and not the buttons themselves, so the choice between
// level-up and upgrade made in `UpdateButtons` is not overwritten.
void CharacterWindowUI::ShowHeroButtons(bool show) {
    // While the picker or a panel is open, the hero's buttons could open a second one beside it, and
    // their marks would peek out past the panel's edge.
    if (SceneObject* row = View().SkillsButton->GetSceneObject().Parent()) row->SetActive(show);
}

// Used for the skills and upgrade panels, where the coins are shown. The equipment picker does not
// use it, since this also hides the item slots.
void CharacterWindowUI::HideHeroWindow() {
    View().CloseButton->GetSceneObject().SetActive(false);
    View().HeroesWindowRoot->SetActive(false);
    View().EquipItemsContainer->SetActive(false);
    View().PlayerCoinRoot->SetActive(true);
    View().HeaderSubText->GetSceneObject().SetActive(true);
    ShowHeroButtons(false);
}

// Opens the equipment picker for a slot, or turns the open one to another slot. The item slots
// stay visible meanwhile, so the player can go from weapon to ring without closing the picker.
void CharacterWindowUI::OnItemSlotClick(ItemSlotType type, ItemSlotUI& slot) {
    if (_currentSelectedSlotUI) {
        // A second click on the slot already open changes nothing. The widget has lit itself
        // before this call, so leaving early keeps it lit.
        if (_currentSelectedSlotUI.Get() == &slot) return;
        _currentSelectedSlotUI->SelectSlot(false);
    }
    _currentSelectedSlotUI = &slot;
    View().CloseButton->GetSceneObject().SetActive(false);
    View().HeroesWindowRoot->SetActive(false);
    View().HeaderSubText->GetSceneObject().SetActive(true);
    ShowHeroButtons(false);
    View().HeaderSubText->SetComposed([type] { return "/ " + LocalizationHelper::GetItemTypeText(type); });
    Hero& hero = CurrentHero();
    if (_equipmentWindow) {
        // The details on show belong to an item of the slot chosen before, so they are closed
        // before the picker changes over.
        if (_equipmentWindow->IsShowed()) _equipmentWindow->HideItemsInfo();
        GetUIManager().ShowUiObject(_equipmentWindow.Get());
    } else {
        _equipmentWindow = GetUIManager().CreateUiObjectOn(New<EquipmentWindowUI>(*_inventory, _items, hero),
                                                           View().EquipWindowRoot, this);
        // The signals are connected only where the picker is created; connecting them at each
        // opening would run the handlers several times.
        Listen(_equipmentWindow, &EquipmentWindowUI::ItemUnEquiped,
               {this, &CharacterWindowUI::OnItemSlotUnEquiped});
        Listen(_equipmentWindow, &EquipmentWindowUI::ItemEquiped,
               {this, &CharacterWindowUI::OnItemSlotEquiped});
        Listen(_equipmentWindow, &IUIObject::Hidden, {this, &CharacterWindowUI::OnEquipmentWindowHide});
    }
    // Needed on both paths: a new picker has been given the items and the hero, but not yet the
    // slot.
    _equipmentWindow->UpdateState(SlotOf(hero, type), hero);
}

void CharacterWindowUI::OnEquipmentWindowHide(IUIObject&) {
    ShowHeroWindow();
    if (_currentSelectedSlotUI) _currentSelectedSlotUI->SelectSlot(false);
    // Without this, the next click on the same slot would be taken for a repeated one in
    // `OnItemSlotClick` and the picker would not open.
    _currentSelectedSlotUI = nullptr;
}

// The stats are redrawn for any item, but the hero view only for a weapon, the one piece of
// equipment it draws.
void CharacterWindowUI::OnItemSlotEquiped(ItemSlot& slot) {
    UpdateItemSlots();
    if (slot.Description().ItemSlotType == ItemSlotType::Weapon) UpdateHeroView(true);
    UpdateHeroInfo();
}

void CharacterWindowUI::OnItemSlotUnEquiped() {
    UpdateItemSlots();
    UpdateHeroInfo();
}

void CharacterWindowUI::OnSkillsButtonClick() {
    HideHeroWindow();
    View().HeaderSubText->SetKey("Characters__Header_Skills");
    Hero& hero = CurrentHero();
    if (_skillsUpgradeUI) {
        GetUIManager().ShowUiObject(_skillsUpgradeUI.Get());
        // The panel was built for the hero of its first opening, and another may have been chosen
        // since.
        _skillsUpgradeUI->UpdateState(hero);
        return;
    }
    _skillsUpgradeUI =
        GetUIManager().CreateUiObjectOn(New<SkillsUpgradeUI>(hero), View().SkillsUpgrade, this);
    Listen(_skillsUpgradeUI, &IUIObject::Hidden, {this, &CharacterWindowUI::OnSkillsUpgradeHide});
    Listen(_skillsUpgradeUI, &SkillsUpgradeUI::ItemClicked, {this, &CharacterWindowUI::ShowItemOverlay});
}

// Refreshes the marks and stats, which what was done in the panel may have changed. The figure and
// the weapon stay as they are, so the hero view is not redrawn.
void CharacterWindowUI::OnSkillsUpgradeHide(IUIObject&) {
    ShowHeroWindow();
    UpdateButtons();
    UpdateHeroInfo();
}

// Opens the same panel as `OnUpgradeButtonClick`; only the header differs. The panel is not told
// which button was pressed, and reports its mode through `StateChanged`.
void CharacterWindowUI::OnLevelUpButtonClick() {
    HideHeroWindow();
    UpdateHeroView(false);
    View().HeroeView->SetActive(false);
    View().HeaderSubText->SetKey("Characters__Header_LevelUp");
    ShowUpgradeUI();
}

void CharacterWindowUI::OnUpgradeButtonClick() {
    HideHeroWindow();
    UpdateHeroView(false);
    View().HeroeView->SetActive(false);
    // Set before the panel is shown, so that a `StateChanged` from an existing panel's update has
    // the last word on the header.
    View().HeaderSubText->SetKey("Characters__Header_Upgrade");
    ShowUpgradeUI();
}

// Creates the panel once and later only hands it the current hero. The experience table collected
// at opening goes in at creation.
void CharacterWindowUI::ShowUpgradeUI() {
    Hero& hero = CurrentHero();
    if (_heroUpgradeUI) {
        GetUIManager().ShowUiObject(_heroUpgradeUI.Get());
        _heroUpgradeUI->UpdateState(&hero);
        return;
    }
    _heroUpgradeUI = GetUIManager().CreateUiObjectOn(New<HeroUpgradeUI>(*_inventory, hero, _expFromBooks),
                                                     View().HeroUpgrade, this);
    Listen(_heroUpgradeUI, &IUIObject::Hidden, {this, &CharacterWindowUI::OnHeroUpgradeHide});
    Listen(_heroUpgradeUI, &HeroUpgradeUI::StateChanged,
           {this, &CharacterWindowUI::OnHeroUpgradeStateChange});
    Listen(_heroUpgradeUI, &HeroUpgradeUI::ItemClicked, {this, &CharacterWindowUI::ShowItemOverlay});
    Listen(_heroUpgradeUI, &HeroUpgradeUI::LevelUp, {this, &CharacterWindowUI::OnLevelUp});
    Listen(_heroUpgradeUI, &HeroUpgradeUI::Upgraded, {this, &CharacterWindowUI::OnUpgrade});
}

void CharacterWindowUI::OnHeroUpgradeStateChange(bool isLevelUp) {
    View().HeaderSubText->SetKey(isLevelUp ? "Characters__Header_LevelUp" : "Characters__Header_Upgrade");
}

void CharacterWindowUI::OnLevelUp() {
    // The effect object stays on after a level-up, and turning on an active object does nothing.
    // Switching it off first lets the effect start anew at the second level-up in a row.
    View().LevelEffect->SetActive(false);
    View().LevelEffect->SetActive(true);
}

void CharacterWindowUI::OnUpgrade() {
    View().UpgradeEffect->SetActive(false);
    View().UpgradeEffect->SetActive(true);
}

// Takes the new levels and grade over into the whole window: the order of the cards, the figure of
// the hero window, the choice of button and the stats.
void CharacterWindowUI::OnHeroUpgradeHide(IUIObject&) {
    UpdateHeroSlots();
    ShowHeroWindow();
    UpdateHeroView(true);
    UpdateButtons();
    _currentHeroSlot->GetSceneObject().SetActive(true);
    UpdateHeroInfo();
    _currentHeroSlot->UpdateState();
    // Both effects are switched off here, so that neither is still active when the panel opens
    // again.
    View().LevelEffect->SetActive(false);
    View().UpgradeEffect->SetActive(false);
}

// The overlay leaves the hero window in place, so nothing has to be restored when it closes. It is
// created without a hero and is therefore filled after both paths.
void CharacterWindowUI::OnMoreInfoButtonClick() {
    if (_moreHeroInfoUI) {
        GetUIManager().ShowUiObject(_moreHeroInfoUI.Get());
    } else {
        _moreHeroInfoUI =
            GetUIManager().CreateUiObjectOn(New<MoreHeroInfoUI>(), View().MoreHeroInfoOverlay, this);
    }
    _moreHeroInfoUI->UpdateInfo(CurrentHero());
}

void CharacterWindowUI::ShowItemOverlay(SharedItemUIBase& cell) {
    // Cells of other kinds hold no inventory item to describe, and a click on them is ignored.
    auto* itemCell = dynamic_cast<SharedInventoryItemUIBase*>(&cell);
    if (!itemCell) return;
    InventoryItem* item = itemCell->Item();
    // A cell may stand for a kind of item with no actual item behind it. The description then
    // comes from the cell, and the overlay receives a null item.
    const ItemDescriptionBase& description = item ? item->Description() : itemCell->Description();
    GetUIManager().CreateWindow(New<ItemInfoOverlayUI>(description, item), false, false);
}

void CharacterWindowUI::OnCloseButtonClicked() {
    GetUIManager().CloseWindow(this, true, false);
}

// Called for a change of any resource, so it simply reads the gold again.
void CharacterWindowUI::OnResourceChange() {
    auto& resources = GlobalState::Context()->GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    View().CoinAmount->SetText(std::to_string(resources["gold"].GetAmount()));
}

} // namespace Saltwake::World
