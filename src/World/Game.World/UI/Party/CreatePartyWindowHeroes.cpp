/*
 * Shows the heroes at the places of the party being edited and runs the chooser that puts a hero
 * at a place, swaps it or takes it out. A tap on a place stores its index and selects a hero cell;
 * index and cell together decide which action button appears and what it does. A change goes into
 * the party first, then to the place on screen, and then the chooser closes and the party's ways
 * of moving are counted again. Add, Change and Delete also serve the item chooser, so their
 * handlers look for a selected hero cell first and an item slot second.
 */
#include "World/Game.World/UI/Party/CreatePartyWindowUI.h"

#include "Base/Strings.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/CharacterUiAnimation.h"
#include "World/Game.World/UI/Services/UIStateUpdateService.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

#include <algorithm>

namespace Saltwake::World {

namespace {

/// The order of the hero list's weapons, for a hero with nothing in its weapon slot the last.
int WeaponOrder(Hero& hero) {
    // Both the slot and its item may be absent, and either case gives 14.
    ItemSlot* weapon = hero.ItemSlots().FindSlotByType(ItemSlotType::Weapon);
    return weapon && weapon->GetItem() ? ItemsViewUtil::GetOrderByTag(weapon->GetItem()->Description()) : 14;
}

void ShowFigure(Game::CharacterUiAnimation& figure, const Hero& hero) {
    const auto& view = ViewBag::Get<CharacterViewDescription>(hero.Description());
    // Without a full body prefab the figure is left as it was.
    if (!view.FullBodyPrefab.empty())
        figure.ShowCharacter(view.FullBodyPrefab, view.FullBodyScaleModifier, 0);
}

void HideMoves(const HeroContainerUIView& container) {
    // Clears the whole row of icons first, so that ShowHero can light a single one without knowing
    // which was lit before.
    for (const Ref<SceneObject>& child : container.SkillsContainer->Children()) child->SetActive(false);
}

} // namespace

// ---- the three places

void CreatePartyWindowUI::ShowHideHeroes(HeroParty& party) {
    // The loop stops at the smaller of the party's size and the number of places in the view, so a
    // view with fewer containers than HeroParty::Max is not indexed past its end.
    for (int i = 0; i < HeroParty::Max && i < static_cast<int>(View().HeroContainers.size()); ++i) {
        if (Hero* hero = party.Characters()[i].Get()) ShowHero(*hero, i);
        else HideHero(i);
    }
}

// Fills a place from the hero and swaps the add button for the figure. It runs again for the same
// place on a party switch or after a hero is set, so each step has to overwrite what the previous
// hero left there.
void CreatePartyWindowUI::ShowHero(Hero& hero, int index) {
    HeroContainerUIView& container = *At(View().HeroContainers, index);
    Game::CharacterUiAnimation& figure = *container.CharacterUiAnimation;
    figure.GetSceneObject().SetActive(true);
    ShowFigure(figure, hero);
    container.AddHeroButton->GetSceneObject().SetActive(false);
    container.Shadow->SetActive(true);
    // The place may already carry a listener from an earlier hero; replacing it keeps one tap from
    // opening the chooser twice. The index is captured by value because it outlives this call.
    if (Button* button = figure.GetButton())
        ReplaceListener(*button, [this, index] { OnHeroButtonClick(index); });
    container.HeroInfo->SetActive(true);
    ViewBag::Get<CharacterViewDescription>(hero.Description()).Name.ShowIn(*container.Name);
    // The level is counted from zero in the model and from one on screen: level 0 is shown as 1.
    // The lambda holds just the number and looks up the localized word when it is run.
    container.Level->SetComposed([level = std::to_string(hero.Level() + 1)] {
        return level + Locale::GetString("CreateParty_HeroLevel");
    });
    // A fraction from the two integers, cast first so that 30 of 120 gives 0.25 and not 0. A
    // maximum of zero gives an empty bar instead of a division by zero.
    container.HelthBar->SetFillAmount(hero.MaxHealth() > 0 ? static_cast<float>(hero.Health()) /
                                                                 static_cast<float>(hero.MaxHealth())
                                                           : 0.f);
    HideMoves(container);
    // GetHeroSkill returns null for a hero without a way of moving, and then the row stays dark.
    if (SceneObject* icon = GetHeroSkill(hero, container)) icon->SetActive(true);
}

// The reverse of ShowHero for an empty place: the add button comes back, and its listener from
// OnInitialize leads to the same OnHeroButtonClick as the figure's.
void CreatePartyWindowUI::HideHero(int index) {
    HeroContainerUIView& container = *At(View().HeroContainers, index);
    container.CharacterUiAnimation->GetSceneObject().SetActive(false);
    container.AddHeroButton->GetSceneObject().SetActive(true);
    container.Shadow->SetActive(false);
    container.HeroInfo->SetActive(false);
    // The way of moving stands beside the hero's details, not among them: an emptied place would
    // otherwise keep showing the one of the hero who left it.
    HideMoves(container);
}

// ---- the hero chooser

void CreatePartyWindowUI::OnHeroButtonClick(int index) {
    // Opens the chooser for one place. The index has to be stored before the cells are gone
    // through, since SelectHeroSlot reads it to find who stands at the place and which button to
    // offer.
    CreatePartyWindowUIView& view = View();
    _currentSelectedHeroIndex = index;
    view.TeamHeroRoot->SetActive(false);
    view.ConsumableLockedNotification->SetActive(false);
    view.PartyActivationPopup->SetActive(false);
    view.SlotsRoot->SetActive(true);
    view.HeroSlots->SetActive(true);
    view.SkillButtonsPanel->SetActive(true);
    view.WeaponContainer->SetActive(true);
    view.HeaderText->SetKey("CreateParty_HeaderText_Hero");

    HeroParty& party = *_currentEditedParty;
    auto inParty = [&](const Hero& hero) {
        return std::ranges::any_of(party.Characters(),
                                   [&](const Link<Hero>& link) { return link.Get() == &hero; });
    };
    std::vector<Hero*> heroes;
    IContext& context = *GlobalState::Context();
    for (Hero& hero : context.GetChild<HeroCollection>(BlEntityId::Heroes).GetSortedCollection()) {
        if (hero.ReadyStatus() == Hero::StatusReady) heroes.push_back(&hero);
    }
    // Party members come first, then higher levels, then the lower weapon order. A member of level
    // 3 thus stands before an outsider of level 9. The sort is stable, so heroes equal in all
    // three keep the order of the collection.
    std::ranges::stable_sort(heroes, [&](Hero* a, Hero* b) {
        if (inParty(*a) != inParty(*b)) return inParty(*a);
        if (a->Level() != b->Level()) return a->Level() > b->Level();
        return WeaponOrder(*a) < WeaponOrder(*b);
    });

    // Null for an empty place, and then no hero in the list matches it.
    Hero* standing = party.Characters()[index].Get();
    for (int k = 0; k < static_cast<int>(heroes.size()); ++k) {
        Hero* hero = heroes[k];
        const bool member = inParty(*hero);
        // The hero at this place is selected, or else the first one outside the party.
        // SelectHeroSlot below sets _currentSelectedHeroSlot during the loop, which ends the
        // search. With A and B in the party and C and D outside, opening A's place selects A;
        // opening an empty place passes over A and B, selects C and leaves D alone. This relies on
        // CloseSelectHeroPanel having cleared the selection.
        const bool activated = hero == standing || (!member && !_currentSelectedHeroSlot);
        Ref<HeroSlotUI> cell;
        if (const Ref<HeroSlotUI>* existing = _heroSlots.Find(hero)) {
            cell = *existing;
            // Cells are kept between openings and found by hero, so a reused one has to be moved
            // to its new rank and given its marks again; a new one gets the marks through its
            // constructor.
            GetUIManager().SetUiObjectIndex(cell.Get(), k);
            cell->SelectSlot(member);
            cell->ActivateSlot(activated);
        } else {
            cell = GetUIManager().CreateUiObject(New<HeroSlotUI>(*hero, activated, member),
                                                 view.HeroesContent, this);
            Listen(cell, &HeroSlotUI::SlotClicked, {this, &CreatePartyWindowUI::OnHeroSlotClick});
            _heroSlots[hero] = cell;
        }
        if (activated) SelectHeroSlot(*cell);
    }

    ClosePopups();
    // The third place has events of its own, raised after the chooser is filled so that listeners
    // find it ready.
    if (index == 2) {
        AddHeroButton3Clicked(*this);
        CreatePartyTutorialEvents::Instance().AddHeroButton3Clicked();
    }
}

void CreatePartyWindowUI::OnHeroSlotClick(HeroSlotUI& cell) {
    // Hidden here and not in SelectHeroSlot, which returns early for the cell already selected; a
    // tap on that cell still takes the message away.
    View().HeroErrorDescription->SetActive(false);
    SelectHeroSlot(cell);
}

// Makes the cell the selected one and brings the name, figure, action button, weapon and skills in
// line with its hero. OnHeroButtonClick calls it for the first choice, OnHeroSlotClick for later
// ones.
void CreatePartyWindowUI::SelectHeroSlot(HeroSlotUI& cell) {
    if (_currentSelectedHeroSlot.Get() == &cell) return;
    CreatePartyWindowUIView& view = View();
    Hero& hero = cell.GetHero();
    ViewBag::Get<CharacterViewDescription>(hero.Description()).Name.ShowIn(*view.HeroName);
    ShowFigure(*view.CharacterUiAnimation, hero);

    // The old cell is switched off before the pointer moves on, so one cell at a time is marked.
    if (_currentSelectedHeroSlot) _currentSelectedHeroSlot->ActivateSlot(false);
    _currentSelectedHeroSlot = &cell;
    cell.ActivateSlot(true);

    HeroParty& party = *_currentEditedParty;
    Hero* standing = party.Characters()[_currentSelectedHeroIndex].Get();
    const bool member =
        std::ranges::any_of(party.Characters(), [&](const Link<Hero>& link) { return link.Get() == &hero; });
    // An outsider gets Change if the place is taken and Add if it is empty. A member gets Delete
    // at its own place and no button when it stands at another: with A at place 0, choosing A for
    // place 1 offers nothing.
    Button* button = nullptr;
    if (!member) button = standing ? view.ChangeButton.Get() : view.AddButton.Get();
    else if (standing == &hero) button = view.DeleteButton.Get();
    ShowActionButton(button);

    UpdateWeaponRack(hero);
    UpdateSkillsButtons();
}

void CreatePartyWindowUI::ShowActionButton(Button* button) {
    // The previous button goes first, so at most one of those passed in here is visible. Null just
    // hides it.
    if (_currentActionButton) _currentActionButton->GetSceneObject().SetActive(false);
    _currentActionButton = button;
    if (button) button->GetSceneObject().SetActive(true);
}

void CreatePartyWindowUI::UpdateWeaponRack(Hero& hero) {
    CreatePartyWindowUIView& view = View();
    ItemSlot* slot = hero.ItemSlots().FindSlotByType(ItemSlotType::Weapon);
    EquipItem* weapon = slot ? slot->GetItem() : nullptr;
    if (!weapon) return;
    const auto& weaponView = ViewBag::Get<EquipItemViewDescription>(weapon->Description());
    // A weapon with a prefab name counts as a catalyst here and swaps the two images; Trim makes a
    // name of blanks count as none.
    const bool isCatalyst = !Strings::Trim(weaponView.WeaponPrefab).empty();
    view.WeaponContainer->SetActive(!isCatalyst);
    view.WeaponImage->GetSceneObject().SetActive(!isCatalyst);
    view.WeaponImageCatalyst->GetSceneObject().SetActive(isCatalyst);
    if (Ref<Sprite> art = _atlas->Find(weaponView.ArtImage)) {
        Image& target = isCatalyst ? *view.WeaponImageCatalyst : *view.WeaponImage;
        target.SetSprite(art);
        target.SetNativeSize();
    }
}

void CreatePartyWindowUI::UpdateSkillsButtons() {
    if (_currentSelectedHeroSlot) _skillRow->Fill(_currentSelectedHeroSlot->GetHero(), _atlas);
}

// True means the change was refused and the message shown, so the caller has to return without
// touching the party.
bool CreatePartyWindowUI::RefuseOutsideSafePlace() {
    // The crew changes only aboard or in a town; elsewhere the window says so where the tap was.
    if (Player::GetCurrentMapPoint(_currentEditedParty->GetContext()).IsSafePlace()) return false;
    ShowHeroError("CreateParty_NotInSafePlace");
    return true;
}

void CreatePartyWindowUI::ShowHeroError(std::string_view key) {
    SceneObject& popup = *View().HeroErrorDescription;
    // The text is set before the popup restarts, so it reappears with the new message.
    Deref(Deref(popup.Find("Label")).GetComponent<Text>()).SetKey(std::string(key));
    RestartPopup(popup);
}

void CreatePartyWindowUI::OnAddButtonClick() {
    // The safe place matters for heroes alone in this handler; an item goes on to AddItemAction
    // without the check. A refusal also returns before RaiseAdd, so listeners do not hear of an
    // add that did not happen.
    if (_currentSelectedHeroSlot && RefuseOutsideSafePlace()) return;
    if (_currentSelectedHeroSlot) SetHeroAtChooserPlace();
    else if (_currentSelectedItemSlot) AddItemAction(_currentSelectedItemIndex);
    RaiseAdd();
}

void CreatePartyWindowUI::OnChangeButtonClick() {
    if (_currentSelectedHeroSlot && RefuseOutsideSafePlace()) return;
    if (_currentSelectedHeroSlot) SetHeroAtChooserPlace();
    else if (_currentSelectedItemSlot) ChangeItemAction(_currentSelectedItemIndex);
}

void CreatePartyWindowUI::SetHeroAtChooserPlace() {
    // The hero is taken from the cell first, because CloseSelectHeroPanel clears the selected
    // cell.
    Hero& hero = _currentSelectedHeroSlot->GetHero();
    const int place = _currentSelectedHeroIndex;
    _currentEditedParty->Set(place, hero);
    ShowHero(hero, place);
    CloseSelectHeroPanel();
    UpdateSkillSlots();
}

void CreatePartyWindowUI::OnDeleteButtonClick() {
    if (_currentSelectedHeroSlot) {
        if (RefuseOutsideSafePlace()) return;
        // The last hero of the party in use cannot be taken out; a party that is not in use may be
        // emptied down to zero.
        if (_currentEditedParty.Get() == &_currentHeroParty->Current() && _currentEditedParty->Count() == 1) {
            ShowHeroError("CreateParty_HeroError");
            return;
        }
        const int place = _currentSelectedHeroIndex;
        _currentEditedParty->Unset(place);
        HideHero(place);
        CloseSelectHeroPanel();
        UpdateSkillSlots();
    } else if (_currentSelectedItemSlot) {
        DeleteItemAction(_currentSelectedItemIndex);
    }
}

void CreatePartyWindowUI::OnBackButtonClick() {
    View().SlotsRoot->SetActive(false);
    View().HeroErrorDescription->SetActive(false);
    CloseSelectHeroPanel();
    CloseSelectItemPanel();
}

// Has to follow the change to the party, since UpdateFightButton counts its heroes: the first hero
// in an unused party makes the fight button appear. Clearing the selected cell lets the next
// opening choose afresh and sends the shared buttons to the item branch.
void CreatePartyWindowUI::CloseSelectHeroPanel() {
    View().HeroSlots->SetActive(false);
    if (_currentSelectedHeroSlot) _currentSelectedHeroSlot->ActivateSlot(false);
    _currentSelectedHeroSlot = nullptr;
    UpdateFightButton();
    ShowMainView();
}

void CreatePartyWindowUI::ShowMainView() {
    CreatePartyWindowUIView& view = View();
    view.TeamHeroRoot->SetActive(true);
    view.SkillButtonsPanel->SetActive(false);
    view.WeaponContainer->SetActive(false);
    view.SlotsRoot->SetActive(false);
    ShowActionButton(nullptr);
    // Raised on each return to the main view, not just for the back button. After a hero is added,
    // listeners get the back event first and the add event second.
    RaiseBack();
}

void CreatePartyWindowUI::RaiseAdd() {
    // Two audiences: listeners of this window, whose event OnDrop clears, and the shared tutorial
    // events.
    AddButtonClicked(*this);
    CreatePartyTutorialEvents::Instance().AddButtonClicked();
}

void CreatePartyWindowUI::RaiseBack() {
    BackButtonClicked(*this);
    CreatePartyTutorialEvents::Instance().BackButtonClicked();
}

} // namespace Saltwake::World
