/*
 * Binds the window's view fields, sets the window up and tears it down, and moves between the
 * player's parties. Two parties matter throughout: the one being edited, _currentEditedParty, and
 * the one in use, held by _currentHeroParty; they start out the same and part when the player
 * pages on. A switch changes the edited party and then redraws everything that depends on it,
 * while the fight button makes the edited party the one in use. UpdatePartiesStatuses also works
 * out the edited party's index, so the header and the paging depend on it having run.
 */
#include "World/Game.World/UI/Party/CreatePartyWindowUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/VisualEffects/CharacterUiAnimation.h"
#include "World/Game.World/UI/Hud/ConsumablesSlotsUI.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"

#include <algorithm>

namespace Saltwake::World {

// The view of one hero's place. HelthBar and DoubeJumpSkill are keys as well as member names, so
// correcting the spelling here changes the key that is asked for.
void HeroContainerUIView::Describe(Fields& fields) {
    fields.Required("AddHeroButton", AddHeroButton);
    fields.Required("HeroInfo", HeroInfo);
    fields.Required("Shadow", Shadow);
    fields.Required("CharacterUiAnimation", CharacterUiAnimation);
    fields.Required("Name", Name);
    fields.Required("Level", Level);
    fields.Required("HelthBar", HelthBar);
    fields.Required("SkillsContainer", SkillsContainer);
    fields.Required("HeroLandingSkill", HeroLandingSkill);
    fields.Required("ClimbingWallSkill", ClimbingWallSkill);
    fields.Required("DoubeJumpSkill", DoubeJumpSkill);
    fields.Required("SoaringSkill", SoaringSkill);
    fields.Required("AirDashSkill", AirDashSkill);
}

// One way-of-moving icon: Selected marks the icon whose text is open, Locked the way of moving
// that the party lacks.
void HeroSkillUIView::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Selected", Selected);
    fields.Required("Locked", Locked);
}

void ItemButtonUIView::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Icon", Icon);
    fields.Required("Locked", Locked);
}

void CreatePartyWindowUIView::Describe(Fields& fields) {
    fields.Required("PartyStatusesRoot", PartyStatusesRoot);
    fields.Required("HeroContainers", HeroContainers);
    fields.Required("ItemButtonViews", ItemButtonViews);
    fields.Required("ConsumableItemViews", ConsumableItemViews);
    fields.Required("TeamHeroRoot", TeamHeroRoot);
    fields.Required("SlotsRoot", SlotsRoot);
    fields.Required("HeroSlots", HeroSlots);
    fields.Required("ItemsSlots", ItemsSlots);
    fields.Required("HeroesContent", HeroesContent);
    fields.Required("ItemsContent", ItemsContent);
    fields.Required("ItemInfo", ItemInfo);
    fields.Required("SkillInfo", SkillInfo);
    fields.Required("CharacterUiAnimation", CharacterUiAnimation);
    fields.Required("HeroErrorDescription", HeroErrorDescription);
    fields.Required("PartyActivationPopup", PartyActivationPopup);
    fields.Required("SkillButtonsPanel", SkillButtonsPanel);
    fields.Required("WeaponContainer", WeaponContainer);
    fields.Required("ConsumableLockedNotification", ConsumableLockedNotification);
    fields.Required("CloseButton", CloseButton);
    fields.Required("PrevPartyButton", PrevPartyButton);
    fields.Required("NextPartyButton", NextPartyButton);
    fields.Required("BackButton", BackButton);
    fields.Required("AddButton", AddButton);
    fields.Required("DeleteButton", DeleteButton);
    fields.Required("ChangeButton", ChangeButton);
    fields.Required("GoFightButton", GoFightButton);
    fields.Required("AlreadyInFightButton", AlreadyInFightButton);
    fields.Required("BackgroundButton", BackgroundButton);
    fields.Required("TransparentAreaButton", TransparentAreaButton);
    fields.Required("SkillButtonsGO", SkillButtonsGO);
    fields.Required("TeamNameText", TeamNameText);
    fields.Required("HeaderText", HeaderText);
    fields.Required("SkillInfoName", SkillInfoName);
    fields.Required("SkillInfoDescription", SkillInfoDescription);
    fields.Required("SkillInfoWarning", SkillInfoWarning);
    fields.Required("SkillInfoRequirement", SkillInfoRequirement);
    fields.Required("HeroName", HeroName);
    fields.Required("ConsumableLockedText", ConsumableLockedText);
    fields.Required("EmptyPartyPrefab", EmptyPartyPrefab);
    fields.Required("NotEmptyPartyPrefab", NotEmptyPartyPrefab);
    fields.Required("ActivePartyPrefab", ActivePartyPrefab);
    fields.Required("CurrentPartyPrefab", CurrentPartyPrefab);
    fields.Required("WeaponImage", WeaponImage);
    fields.Required("WeaponImageCatalyst", WeaponImageCatalyst);
    // These share their keys with the icons in HeroContainerUIView but are views with a button and
    // a lock, while those at a hero's place are plain objects switched on or off.
    fields.Required("HeroLandingSkill", HeroLandingSkill);
    fields.Required("ClimbingWallSkill", ClimbingWallSkill);
    fields.Required("DoubeJumpSkill", DoubeJumpSkill);
    fields.Required("SoaringSkill", SoaringSkill);
    fields.Required("AirDashSkill", AirDashSkill);
    fields.Required("SkillInfoPopupName", SkillInfoPopupName);
    fields.Required("SkillInfoPopupLevel", SkillInfoPopupLevel);
    fields.Required("SkillInfoPopupType", SkillInfoPopupType);
    fields.Required("SkillInfoPopupDescription", SkillInfoPopupDescription);
    fields.Required("SkillInfoPopupIcon", SkillInfoPopupIcon);
    fields.Required("SkillInfoLocked", SkillInfoLocked);
    fields.Required("SkillInfoPopupMaxLevel", SkillInfoPopupMaxLevel);
    fields.Required("SkillInfoPopup", SkillInfoPopup);
    fields.Required("SkillInfoPopupLockedText", SkillInfoPopupLockedText);
    fields.Required("RareMarkerContainer", RareMarkerContainer);
    // The one field of this view that may be absent, so code that uses it has to check it first.
    fields.Optional("ItemsEmpty", ItemsEmpty);
}

// ---- opening and dropping

void CreatePartyWindowUI::OnInitialize() {
    // The order matters: parties, then skill icons, then the updates that read both.
    // UpdateSkillSlots needs the edited party from InitHeroParties and the map from
    // InitSkillSlots.
    CanvasInteractableUIObject::OnInitialize();
    // Undone at the start of OnDrop; the two calls belong together.
    UIActivityController::ActivateCommonUI(false);
    IContext& context = *GlobalState::Context();
    _inventory = &Inventory::Of(context);
    // Fetched once and kept: the weapon image and the skill row take their sprites from it
    // whenever a hero is selected.
    _atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);

    for (const Ref<InventoryItem>& item : _inventory->GetItemsByCategory(ItemCategory::Consumable)) {
        // Consumables that are not a UseItem are left out of the ordered list.
        if (auto* consumable = dynamic_cast<UseItem*>(item.Get()))
            _orderedConsumableItems.push_back(consumable);
    }

    CreatePartyWindowUIView& view = View();
    // The row gets the parts of the popup it drives. Taps on the transparent area reach it through
    // the listener added below, and UpdateSkillsButtons fills it for the selected hero.
    _skillRow = New<HeroSkillRow>(*this, HeroSkillRowParts{
                                             .Places = view.SkillButtonsGO,
                                             .Popup = view.SkillInfoPopup,
                                             .Icon = view.SkillInfoPopupIcon,
                                             .Name = view.SkillInfoPopupName,
                                             .Level = view.SkillInfoPopupLevel,
                                             .Type = view.SkillInfoPopupType,
                                             .Description = view.SkillInfoPopupDescription,
                                             .MaxLevel = view.SkillInfoPopupMaxLevel,
                                             .Locked = view.SkillInfoLocked,
                                             .LockedText = view.SkillInfoPopupLockedText,
                                             .RareMarkerContainer = view.RareMarkerContainer,
                                             .ClosingArea = view.TransparentAreaButton,
                                         });

    InitHeroParties();
    InitSkillSlots();
    UpdateItemSlots();
    UpdateSkillSlots();

    OnClick(view.CloseButton.Get(), [this] { GetUIManager().CloseWindow(this, true, false); });
    OnClick(view.BackButton.Get(), {this, &CreatePartyWindowUI::OnBackButtonClick});
    OnClick(view.AddButton.Get(), {this, &CreatePartyWindowUI::OnAddButtonClick});
    OnClick(view.ChangeButton.Get(), {this, &CreatePartyWindowUI::OnChangeButtonClick});
    OnClick(view.DeleteButton.Get(), {this, &CreatePartyWindowUI::OnDeleteButtonClick});
    OnClick(view.NextPartyButton.Get(), {this, &CreatePartyWindowUI::OnNextPartyButtonClick});
    OnClick(view.PrevPartyButton.Get(), {this, &CreatePartyWindowUI::OnPrevPartyButtonClick});
    OnClick(view.GoFightButton.Get(), {this, &CreatePartyWindowUI::OnGoFightButtonClick});
    OnClick(view.BackgroundButton.Get(), {this, &CreatePartyWindowUI::ClosePopups});
    OnClick(view.TransparentAreaButton.Get(), [this] { _skillRow->OnTransparentAreaButtonClick(); });

    // The listener captures i by value, as the loop variable is gone by the time of a tap. The add
    // button and the hero's figure lead to the same handler, so an empty and a taken place open
    // the same chooser.
    for (int i = 0; i < static_cast<int>(view.HeroContainers.size()); ++i)
        ReplaceListener(*view.HeroContainers[i]->AddHeroButton, [this, i] { OnHeroButtonClick(i); });
    for (int i = 0; i < static_cast<int>(view.ItemButtonViews.size()); ++i)
        ReplaceListener(*view.ItemButtonViews[i]->Button, [this, i] { OnItemButtonClick(i); });

    // Empties the containers of whatever the scene put there. Hero cells are created later, on the
    // first opening of the chooser, so none of them is lost.
    for (UIRect* container : {view.HeroesContent.Get(), view.ItemsContent.Get(), view.ItemInfo.Get(),
                              view.RareMarkerContainer.Get()})
        container->GetSceneObject().DestroyChildren();

    // The weapon and the popup start hidden; the chooser brings the weapon container up.
    view.WeaponContainer->SetActive(false);
    view.WeaponImage->GetSceneObject().SetActive(false);
    view.WeaponImageCatalyst->GetSceneObject().SetActive(false);
    view.SkillInfoPopup->SetActive(false);
    view.TransparentAreaButton->GetSceneObject().SetActive(false);
}

void CreatePartyWindowUI::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    // The braces deduce a single pointer type, so an event added to this list must have the same
    // type as the others.
    for (auto* event : {&AddHeroButton3Clicked, &AddButtonClicked, &AirDashClicked, &Consumable1Clicked,
                        &BackButtonClicked})
        event->Clear();
    // Takes off the listeners recorded by ReplaceListener. A button may already have been
    // destroyed, hence the check before it is used.
    for (auto& [button, listener] : _buttonDelegates) {
        if (button) button->Clicked.Remove(listener);
    }
    _buttonDelegates.clear();
    CreatePartyWindowUIView& view = View();
    for (const Weak<HeroContainerUIView>& container : view.HeroContainers) {
        // Both the container and its figure are checked, since either may be gone by the time the
        // window is dropped.
        if (!container || !container->CharacterUiAnimation) continue;
        if (Button* button = container->CharacterUiAnimation->GetButton()) button->Clicked.Clear();
    }
    for (const Weak<ConsumableItemView>& slot : view.ConsumableItemViews) {
        if (slot && slot->Button) slot->Button->Clicked.Clear();
    }
    // Uses the map from InitSkillSlots, so it visits the same icons that were given a listener
    // there.
    for (const auto& [type, item] : _partySkillSlots) {
        HeroSkillUIView& icon = GetSkillView(type);
        if (icon.Button) icon.Button->Clicked.Clear();
    }
    // The cells' own subscriptions end with them, as children of this window.
    CanvasInteractableUIObject::OnDrop();
}

// Keeps one recorded listener for a button, however often it is called, so ShowHero can run again
// for the same place. Listeners added to the button by other means are not touched.
void CreatePartyWindowUI::ReplaceListener(Button& button, Action listener) {
    RemoveListener(button);
    button.Clicked.Add(listener);
    // The listener is copied into the event above and moved into the list here, in that order; the
    // stored copy is what RemoveListener hands back to take it off.
    _buttonDelegates.emplace_back(&button, std::move(listener));
}

void CreatePartyWindowUI::RemoveListener(Button& button) {
    for (auto it = _buttonDelegates.begin(); it != _buttonDelegates.end(); ++it) {
        if (it->first.Get() != &button) continue;
        // The event needs the stored listener, so it is removed there before the entry is erased.
        // Returning at once avoids stepping an iterator that the erase made invalid. A button
        // without an entry is left alone.
        button.Clicked.Remove(it->second);
        _buttonDelegates.erase(it);
        return;
    }
}

// ---- parties

void CreatePartyWindowUI::InitHeroParties() {
    // Collects the parties in their sorted order, which is also the order of paging and of the
    // status markers, and starts the editing at the party in use.
    IContext& context = *GlobalState::Context();
    _heroParties.clear();
    for (HeroParty& party :
         context.GetChild<HeroPartyCollection>(BlEntityId::HeroParties).GetSortedCollection())
        _heroParties.push_back(&party);
    // Checked before anything else, since paging takes a remainder by the number of parties and
    // cannot work with zero.
    if (_heroParties.empty()) throw InvalidOperationError("CreatePartyWindowUI::InitHeroParties/No parties");
    _currentHeroParty = &context.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    _currentEditedParty = &_currentHeroParty->Current();
    for (HeroParty* party : _heroParties) {
        // The index operator makes an entry even for a party without slots, so a later lookup
        // finds an empty list rather than nothing.
        std::vector<ConsumableSlot*>& slots = _partiesSlots[party];
        for (ConsumableSlot& slot : party->GetSlots()) slots.push_back(&slot);
    }
    ShowHideHeroes(*_currentEditedParty);
    // Before the header, which prints the index found here.
    UpdatePartiesStatuses();
    UpdatePartiesHeader();
}

void CreatePartyWindowUI::OnPrevPartyButtonClick() {
    const int count = static_cast<int>(_heroParties.size());
    // Adding count keeps the result from going negative, because the remainder of -1 in C++ is -1.
    // With three parties, going back from 0 gives (0 - 1 + 3) % 3 = 2.
    SwitchParty((_currentEditedPartyIndex - 1 + count) % count);
}

void CreatePartyWindowUI::OnNextPartyButtonClick() {
    // Wraps around at the end: with three parties, 2 goes to (2 + 1) % 3 = 0.
    SwitchParty((_currentEditedPartyIndex + 1) % static_cast<int>(_heroParties.size()));
}

void CreatePartyWindowUI::SwitchParty(int index) {
    // The index is not stored here; UpdatePartiesStatuses finds it again from the party itself, so
    // that has to come before UpdatePartiesHeader.
    _currentEditedParty = At(_heroParties, index);
    // The notice that a party goes into battle speaks of the party it was given on, not of the next one.
    View().PartyActivationPopup->SetActive(false);
    ShowHideHeroes(*_currentEditedParty);
    UpdatePartiesStatuses();
    UpdatePartiesHeader();
    UpdateFightButton();
    UpdateItemSlots();
    UpdateSkillSlots();
    // An open skill text carries a warning worked out for the previous party, so it is closed
    // rather than left standing.
    ClosePopups();
}

// Rebuilds the row of markers, one for each party, and sets _currentEditedPartyIndex on the way.
void CreatePartyWindowUI::UpdatePartiesStatuses() {
    CreatePartyWindowUIView& view = View();
    SceneObject& root = view.PartyStatusesRoot->GetSceneObject();
    root.DestroyChildren();
    for (int i = 0; i < static_cast<int>(_heroParties.size()); ++i) {
        HeroParty* party = _heroParties[i];
        const Template* marker = nullptr;
        // The first match wins. CurrentPartyPrefab marks the party being edited, even if it is
        // also in use; ActivePartyPrefab marks the one in use while another is edited; the rest
        // are told apart by having heroes or not. Editing the second of three, with the first in
        // use and the third empty, gives active, current, empty.
        if (party == _currentEditedParty.Get()) {
            marker = view.CurrentPartyPrefab.Get();
            _currentEditedPartyIndex = i;
        } else if (party == &_currentHeroParty->Current()) {
            marker = view.ActivePartyPrefab.Get();
        } else {
            marker = party->Count() > 0 ? view.NotEmptyPartyPrefab.Get() : view.EmptyPartyPrefab.Get();
        }
        Deref(marker).Instantiate(&root);
    }
}

void CreatePartyWindowUI::UpdatePartiesHeader() {
    // The index counts from zero and the name from one, so index 0 is shown as 1.
    View().TeamNameText->SetComposed([value = std::to_string(_currentEditedPartyIndex + 1)] {
        return Locale::GetString("CreateParty_PartyName") + value;
    });
}

void CreatePartyWindowUI::UpdateFightButton() {
    // The two buttons are never shown together. A party in use shows AlreadyInFightButton, another
    // with heroes shows GoFightButton, and an empty one that is not in use shows neither.
    const bool isActive = _currentEditedParty.Get() == &_currentHeroParty->Current();
    View().AlreadyInFightButton->GetSceneObject().SetActive(isActive);
    View().GoFightButton->GetSceneObject().SetActive(!isActive && _currentEditedParty->Count() > 0);
}

void CreatePartyWindowUI::OnGoFightButtonClick() {
    // Has to come first, because the markers and the fight button compare the edited party with
    // the one in use. Afterwards the two are the same, so GoFightButton gives way to
    // AlreadyInFightButton.
    _currentHeroParty->SetCurrent(*_currentEditedParty);
    RestartPopup(*View().PartyActivationPopup);
    UpdatePartiesStatuses();
    UpdatePartiesHeader();
    UpdateFightButton();
    ClosePopups();
}

void CreatePartyWindowUI::RestartPopup(SceneObject& popup) {
    // Switching off first makes the second call a real change even when the popup is already up,
    // so a repeated message starts over instead of passing unnoticed.
    popup.SetActive(false);
    popup.SetActive(true);
}

} // namespace Saltwake::World
