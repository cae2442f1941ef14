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
    fields.Optional("ItemsEmpty", ItemsEmpty);
}

// ---- opening and dropping

void CreatePartyWindowUI::OnInitialize() {
    CanvasInteractableUIObject::OnInitialize();
    UIActivityController::ActivateCommonUI(false);
    IContext& context = *GlobalState::Context();
    _inventory = &Inventory::Of(context);
    _atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);

    for (const Ref<InventoryItem>& item : _inventory->GetItemsByCategory(ItemCategory::Consumable)) {
        if (auto* consumable = dynamic_cast<UseItem*>(item.Get()))
            _orderedConsumableItems.push_back(consumable);
    }

    CreatePartyWindowUIView& view = View();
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

    for (int i = 0; i < static_cast<int>(view.HeroContainers.size()); ++i)
        ReplaceListener(*view.HeroContainers[i]->AddHeroButton, [this, i] { OnHeroButtonClick(i); });
    for (int i = 0; i < static_cast<int>(view.ItemButtonViews.size()); ++i)
        ReplaceListener(*view.ItemButtonViews[i]->Button, [this, i] { OnItemButtonClick(i); });

    for (UIRect* container : {view.HeroesContent.Get(), view.ItemsContent.Get(), view.ItemInfo.Get(),
                              view.RareMarkerContainer.Get()})
        container->GetSceneObject().DestroyChildren();

    view.WeaponContainer->SetActive(false);
    view.WeaponImage->GetSceneObject().SetActive(false);
    view.WeaponImageCatalyst->GetSceneObject().SetActive(false);
    view.SkillInfoPopup->SetActive(false);
    view.TransparentAreaButton->GetSceneObject().SetActive(false);
}

void CreatePartyWindowUI::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    for (auto* event : {&AddHeroButton3Clicked, &AddButtonClicked, &AirDashClicked, &Consumable1Clicked,
                        &BackButtonClicked})
        event->Clear();
    for (auto& [button, listener] : _buttonDelegates) {
        if (button) button->Clicked.Remove(listener);
    }
    _buttonDelegates.clear();
    CreatePartyWindowUIView& view = View();
    for (const Weak<HeroContainerUIView>& container : view.HeroContainers) {
        if (!container || !container->CharacterUiAnimation) continue;
        if (Button* button = container->CharacterUiAnimation->GetButton()) button->Clicked.Clear();
    }
    for (const Weak<ConsumableItemView>& slot : view.ConsumableItemViews) {
        if (slot && slot->Button) slot->Button->Clicked.Clear();
    }
    for (const auto& [type, item] : _partySkillSlots) {
        HeroSkillUIView& icon = GetSkillView(type);
        if (icon.Button) icon.Button->Clicked.Clear();
    }
    // The cells' own subscriptions end with them, as children of this window.
    CanvasInteractableUIObject::OnDrop();
}

void CreatePartyWindowUI::ReplaceListener(Button& button, Action listener) {
    RemoveListener(button);
    button.Clicked.Add(listener);
    _buttonDelegates.emplace_back(&button, std::move(listener));
}

void CreatePartyWindowUI::RemoveListener(Button& button) {
    for (auto it = _buttonDelegates.begin(); it != _buttonDelegates.end(); ++it) {
        if (it->first.Get() != &button) continue;
        button.Clicked.Remove(it->second);
        _buttonDelegates.erase(it);
        return;
    }
}

// ---- parties

void CreatePartyWindowUI::InitHeroParties() {
    IContext& context = *GlobalState::Context();
    _heroParties.clear();
    for (HeroParty& party :
         context.GetChild<HeroPartyCollection>(BlEntityId::HeroParties).GetSortedCollection())
        _heroParties.push_back(&party);
    if (_heroParties.empty()) throw InvalidOperationError("CreatePartyWindowUI::InitHeroParties/No parties");
    _currentHeroParty = &context.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    _currentEditedParty = &_currentHeroParty->Current();
    for (HeroParty* party : _heroParties) {
        std::vector<ConsumableSlot*>& slots = _partiesSlots[party];
        for (ConsumableSlot& slot : party->GetSlots()) slots.push_back(&slot);
    }
    ShowHideHeroes(*_currentEditedParty);
    UpdatePartiesStatuses();
    UpdatePartiesHeader();
}

void CreatePartyWindowUI::OnPrevPartyButtonClick() {
    const int count = static_cast<int>(_heroParties.size());
    SwitchParty((_currentEditedPartyIndex - 1 + count) % count);
}

void CreatePartyWindowUI::OnNextPartyButtonClick() {
    SwitchParty((_currentEditedPartyIndex + 1) % static_cast<int>(_heroParties.size()));
}

void CreatePartyWindowUI::SwitchParty(int index) {
    _currentEditedParty = At(_heroParties, index);
    ShowHideHeroes(*_currentEditedParty);
    UpdatePartiesStatuses();
    UpdatePartiesHeader();
    UpdateFightButton();
    UpdateItemSlots();
    UpdateSkillSlots();
    ClosePopups();
}

void CreatePartyWindowUI::UpdatePartiesStatuses() {
    CreatePartyWindowUIView& view = View();
    SceneObject& root = view.PartyStatusesRoot->GetSceneObject();
    root.DestroyChildren();
    for (int i = 0; i < static_cast<int>(_heroParties.size()); ++i) {
        HeroParty* party = _heroParties[i];
        const Template* marker = nullptr;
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
    View().TeamNameText->SetComposed([value = std::to_string(_currentEditedPartyIndex + 1)] {
        return Locale::GetString("CreateParty_PartyName") + value;
    });
}

void CreatePartyWindowUI::UpdateFightButton() {
    const bool isActive = _currentEditedParty.Get() == &_currentHeroParty->Current();
    View().AlreadyInFightButton->GetSceneObject().SetActive(isActive);
    View().GoFightButton->GetSceneObject().SetActive(!isActive && _currentEditedParty->Count() > 0);
}

void CreatePartyWindowUI::OnGoFightButtonClick() {
    _currentHeroParty->SetCurrent(*_currentEditedParty);
    RestartPopup(*View().PartyActivationPopup);
    UpdatePartiesStatuses();
    UpdatePartiesHeader();
    UpdateFightButton();
    ClosePopups();
}

void CreatePartyWindowUI::RestartPopup(SceneObject& popup) {
    popup.SetActive(false);
    popup.SetActive(true);
}

<<<<<<< HEAD
// ---- the three places

void CreatePartyWindowUI::ShowHideHeroes(HeroParty& party) {
    for (int i = 0; i < HeroParty::Max && i < static_cast<int>(View().HeroContainers.size()); ++i) {
        if (Hero* hero = party.Characters()[i].Get()) ShowHero(*hero, i);
        else HideHero(i);
    }
}

void CreatePartyWindowUI::ShowHero(Hero& hero, int index) {
    HeroContainerUIView& container = *At(View().HeroContainers, index);
    Game::CharacterUiAnimation& figure = *container.CharacterUiAnimation;
    figure.GetSceneObject().SetActive(true);
    ShowFigure(figure, hero);
    container.AddHeroButton->GetSceneObject().SetActive(false);
    container.Shadow->SetActive(true);
    if (Button* button = figure.GetButton())
        ReplaceListener(*button, [this, index] { OnHeroButtonClick(index); });
    container.HeroInfo->SetActive(true);
    ViewBag::Get<CharacterViewDescription>(hero.Description()).Name.ShowIn(*container.Name);
    container.Level->SetComposed([level = std::to_string(hero.Level() + 1)] {
        return level + Locale::GetString("CreateParty_HeroLevel");
    });
    container.HelthBar->SetFillAmount(hero.MaxHealth() > 0 ? static_cast<float>(hero.Health()) /
                                                                 static_cast<float>(hero.MaxHealth())
                                                           : 0.f);
    for (const Ref<SceneObject>& child : container.SkillsContainer->Children()) child->SetActive(false);
    if (SceneObject* icon = GetHeroSkill(hero, container)) icon->SetActive(true);
}

SceneObject* CreatePartyWindowUI::GetHeroSkill(Hero& hero, const HeroContainerUIView& container) {
    EffectIconTypes found = EffectIconTypes::None;
    ForEachHeroIconType(hero, [&](EffectIconTypes type) {
        found = type;
        return type == EffectIconTypes::None;
    });
    switch (found) {
    case EffectIconTypes::None: return nullptr;
    case EffectIconTypes::HeroLanding: return container.HeroLandingSkill.Get();
    case EffectIconTypes::ClimbingWall: return container.ClimbingWallSkill.Get();
    case EffectIconTypes::DoubleJump: return container.DoubeJumpSkill.Get();
    case EffectIconTypes::Soaring: return container.SoaringSkill.Get();
    case EffectIconTypes::AirDash: return container.AirDashSkill.Get();
    }
    throw OutOfRangeError(fmt::format("CreatePartyWindowUI::GetHeroSkill/Wrong EffectIconTypes value {}",
                                      static_cast<int>(found)));
}

void CreatePartyWindowUI::HideHero(int index) {
    HeroContainerUIView& container = *At(View().HeroContainers, index);
    container.CharacterUiAnimation->GetSceneObject().SetActive(false);
    container.AddHeroButton->GetSceneObject().SetActive(true);
    container.Shadow->SetActive(false);
    container.HeroInfo->SetActive(false);
}

// ---- the hero chooser

void CreatePartyWindowUI::OnHeroButtonClick(int index) {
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
    std::ranges::stable_sort(heroes, [&](Hero* a, Hero* b) {
        if (inParty(*a) != inParty(*b)) return inParty(*a);
        if (a->Level() != b->Level()) return a->Level() > b->Level();
        return WeaponOrder(*a) < WeaponOrder(*b);
    });

    Hero* standing = party.Characters()[index].Get();
    for (int k = 0; k < static_cast<int>(heroes.size()); ++k) {
        Hero* hero = heroes[k];
        const bool member = inParty(*hero);
        const bool activated = hero == standing || (!member && !_currentSelectedHeroSlot);
        Ref<HeroSlotUI> cell;
        if (const Ref<HeroSlotUI>* existing = _heroSlots.Find(hero)) {
            cell = *existing;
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
    if (index == 2) {
        AddHeroButton3Clicked(*this);
        CreatePartyTutorialEvents::Instance().AddHeroButton3Clicked();
    }
}

void CreatePartyWindowUI::OnHeroSlotClick(HeroSlotUI& cell) {
    View().HeroErrorDescription->SetActive(false);
    SelectHeroSlot(cell);
}

void CreatePartyWindowUI::SelectHeroSlot(HeroSlotUI& cell) {
    if (_currentSelectedHeroSlot.Get() == &cell) return;
    CreatePartyWindowUIView& view = View();
    Hero& hero = cell.GetHero();
    ViewBag::Get<CharacterViewDescription>(hero.Description()).Name.ShowIn(*view.HeroName);
    ShowFigure(*view.CharacterUiAnimation, hero);

    if (_currentSelectedHeroSlot) _currentSelectedHeroSlot->ActivateSlot(false);
    _currentSelectedHeroSlot = &cell;
    cell.ActivateSlot(true);

    HeroParty& party = *_currentEditedParty;
    Hero* standing = party.Characters()[_currentSelectedHeroIndex].Get();
    const bool member =
        std::ranges::any_of(party.Characters(), [&](const Link<Hero>& link) { return link.Get() == &hero; });
    Button* button = nullptr;
    if (!member) button = standing ? view.ChangeButton.Get() : view.AddButton.Get();
    else if (standing == &hero) button = view.DeleteButton.Get();
    ShowActionButton(button);

    UpdateWeaponRack(hero);
    UpdateSkillsButtons();
}

void CreatePartyWindowUI::ShowActionButton(Button* button) {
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

void CreatePartyWindowUI::OnAddButtonClick() {
    if (_currentSelectedHeroSlot) SetHeroAtChooserPlace();
    else if (_currentSelectedItemSlot) AddItemAction(_currentSelectedItemIndex);
    RaiseAdd();
}

void CreatePartyWindowUI::OnChangeButtonClick() {
    if (_currentSelectedHeroSlot) SetHeroAtChooserPlace();
    else if (_currentSelectedItemSlot) ChangeItemAction(_currentSelectedItemIndex);
}

void CreatePartyWindowUI::SetHeroAtChooserPlace() {
    Hero& hero = _currentSelectedHeroSlot->GetHero();
    const int place = _currentSelectedHeroIndex;
    _currentEditedParty->Set(place, hero);
    ShowHero(hero, place);
    CloseSelectHeroPanel();
    UpdateSkillSlots();
}

void CreatePartyWindowUI::OnDeleteButtonClick() {
    if (_currentSelectedHeroSlot) {
        if (_currentEditedParty.Get() == &_currentHeroParty->Current() && _currentEditedParty->Count() == 1) {
            RestartPopup(*View().HeroErrorDescription);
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
    RaiseBack();
}

void CreatePartyWindowUI::RaiseAdd() {
    AddButtonClicked(*this);
    CreatePartyTutorialEvents::Instance().AddButtonClicked();
}

void CreatePartyWindowUI::RaiseBack() {
    BackButtonClicked(*this);
    CreatePartyTutorialEvents::Instance().BackButtonClicked();
}

// ---- the ways of moving

void CreatePartyWindowUI::InitSkillSlots() {
    Player& player = GlobalState::GetPlayer();
    auto& items = player.GetDataSources().GetChild<ItemDataSource>(BlEntityId::Items);
    for (ItemDescriptionBase& description : items.GetSortedCollection()) {
        auto* item = dynamic_cast<EquipItemDescription*>(&description);
        if (!item || item->SlotType != ItemSlotType::Passive) continue;
        if (!item->Effects.Contains(EffectGroupType::Auto)) continue;
        for (const std::string& path : item->GetEffects(EffectGroupType::Auto)) {
            const EffectIconTypes type =
                IconTypeOf(*PathUtil::GetDescription<EffectDescription>(player, path));
            if (type == EffectIconTypes::None || _partySkillSlots.Contains(type)) continue;
            _partySkillSlots[type] = item;
            OnClick(GetSkillView(type).Button.Get(), [this, type] { OnSkillIconClick(type); });
        }
    }
}

HeroSkillUIView& CreatePartyWindowUI::GetSkillView(EffectIconTypes type) const {
    const CreatePartyWindowUIView& view = View();
    switch (type) {
    case EffectIconTypes::HeroLanding: return *view.HeroLandingSkill;
    case EffectIconTypes::ClimbingWall: return *view.ClimbingWallSkill;
    case EffectIconTypes::DoubleJump: return *view.DoubeJumpSkill;
    case EffectIconTypes::Soaring: return *view.SoaringSkill;
    case EffectIconTypes::AirDash: return *view.AirDashSkill;
    default: break;
    }
    throw OutOfRangeError(fmt::format("Wrong EffectIconTypes value {}", static_cast<int>(type)));
}

void CreatePartyWindowUI::UpdateSkillSlots() {
    int mask = 0;
    for (Hero* hero : _currentEditedParty->GetAll()) {
        ForEachHeroIconType(*hero, [&](EffectIconTypes type) {
            mask |= static_cast<int>(type);
            return true;
        });
    }
    for (const auto& [type, item] : _partySkillSlots) {
        const int bit = static_cast<int>(type);
        GetSkillView(type).Locked->SetActive((mask & bit) != bit);
    }
}

void CreatePartyWindowUI::OnSkillIconClick(EffectIconTypes type) {
    CreatePartyWindowUIView& view = View();
    HeroSkillUIView& icon = GetSkillView(type);
    const bool opens = !_isSkillInfoActive || _curentSelectedSkillSlot.Get() != &icon;
    _isSkillInfoActive = opens;
    view.SkillInfo->SetActive(opens);
    if (opens) {
        const auto& item = ViewBag::Get<EquipItemViewDescription>(*_partySkillSlots[type]);
        view.SkillInfoRequirement->GetSceneObject().SetActive(false);
        view.SkillInfoName->GetSceneObject().SetActive(true);
        view.SkillInfoDescription->GetSceneObject().SetActive(true);
        item.Name.ShowIn(*view.SkillInfoName);
        view.SkillInfoDescription->SetText(item.Description());
        view.SkillInfoWarning->GetSceneObject().SetActive(icon.Locked->IsActive());
        if (_curentSelectedSkillSlot) _curentSelectedSkillSlot->Selected->SetActive(false);
        _curentSelectedSkillSlot = &icon;
        icon.Selected->SetActive(true);
    } else {
        _curentSelectedSkillSlot = nullptr;
        icon.Selected->SetActive(false);
    }
    if (type == EffectIconTypes::AirDash) {
        AirDashClicked(*this);
        CreatePartyTutorialEvents::Instance().AirDashClicked();
    }
}

void CreatePartyWindowUI::ClosePopups() {
    if (_curentSelectedSkillSlot) _curentSelectedSkillSlot->Selected->SetActive(false);
    _isSkillInfoActive = false;
    View().SkillInfo->SetActive(false);
}

// ---- the consumable slots

void CreatePartyWindowUI::UpdateItemSlots() {
    CreatePartyWindowUIView& view = View();
    HeroParty& party = *_currentEditedParty;
    for (int i = 0; i < static_cast<int>(view.ItemButtonViews.size()); ++i) {
        ItemButtonUIView& empty = *view.ItemButtonViews[i];
        ConsumableItemView& filled = *At(view.ConsumableItemViews, i);
        const bool available = party.IsSlotAvailable(i);
        if (party.IsSlotEmpty(i) || !available) {
            empty.GetSceneObject().SetActive(true);
            RemoveListener(*filled.Button);
            filled.GetSceneObject().SetActive(false);
            empty.Icon->SetActive(available);
            empty.Locked->SetActive(!available);
            continue;
        }
        UseItem& item = Deref(party.GetSlotItem(i));
        empty.GetSceneObject().SetActive(false);
        filled.GetSceneObject().SetActive(true);
        for (const Ref<SceneObject>& child : filled.SkillsRoot->Children()) child->SetActive(false);
        const auto& itemView = ViewBag::Get<UseItemViewDescription>(item.Description());
        filled.Icon->SetSprite(SharedIcons::Find(*_atlas, itemView.Icon));
        filled.Amount->SetText(std::to_string(item.GetAmount()));
        ReplaceListener(*filled.Button, [this, i] { OnItemButtonClick(i); });
        const ByEffectTypes first =
            itemView.ByEffectTypes.empty() ? ByEffectTypes::None : itemView.ByEffectTypes[0];
        GetByEffectIcon(first, filled).SetActive(true);
        filled.Background->SetColor(RarityColors::Item(item.Description().Rarity).Grade);
    }
}

SceneObject& CreatePartyWindowUI::GetByEffectIcon(ByEffectTypes type, const ConsumableItemView& view) const {
    switch (type) {
    case ByEffectTypes::Resurrection: return *view.ResurrectionIcon;
    case ByEffectTypes::Healing: return *view.HealingIcon;
    case ByEffectTypes::Stamina: return *view.StaminaIcon;
    case ByEffectTypes::Attack: return *view.AttackIcon;
    case ByEffectTypes::Defense: return *view.DefenseIcon;
    default: break;
    }
    throw OutOfRangeError(fmt::format("Wrong ByEffectType value {}", static_cast<int>(type)));
}

void CreatePartyWindowUI::OnItemButtonClick(int index) {
    CreatePartyWindowUIView& view = View();
    HeroParty& party = *_currentEditedParty;
    if (!party.IsSlotAvailable(index)) {
        view.ConsumableLockedText->SetText(
            RequirementParser::ParseRequirement(party.GetSlot(index).Description().Requirement.Get()));
        RestartPopup(*view.ConsumableLockedNotification);
        return;
    }
    _currentSelectedItemIndex = index;
    view.TeamHeroRoot->SetActive(false);
    view.ConsumableLockedNotification->SetActive(false);
    view.PartyActivationPopup->SetActive(false);
    view.SlotsRoot->SetActive(true);
    view.ItemsSlots->SetActive(true);
    view.SkillButtonsPanel->SetActive(false);
    view.WeaponContainer->SetActive(false);
    view.HeaderText->SetKey("CreateParty_HeaderText_Consumable");

    const std::vector<ConsumableSlot*>& slots = _partiesSlots[&party];
    auto held = [&](const UseItem* item) {
        return std::ranges::any_of(slots,
                                   [&](const ConsumableSlot* slot) { return slot->GetItem() == item; });
    };
    if (view.ItemsEmpty) view.ItemsEmpty->SetActive(_orderedConsumableItems.empty());
    std::vector<UseItem*> items = _orderedConsumableItems;
    std::ranges::stable_sort(items, [&](UseItem* a, UseItem* b) {
        if (held(a) != held(b)) return held(a);
        return a->Description().Rarity > b->Description().Rarity;
    });
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        UseItem* item = items[k];
        Ref<SharedConsumingItemUI> cell;
        if (const Ref<SharedConsumingItemUI>* existing = _itemSlots.Find(item)) {
            cell = *existing;
            GetUIManager().SetUiObjectIndex(cell.Get(), k);
            cell->UpdateState();
        } else {
            cell = GetUIManager().CreateUiObject(
                New<SharedConsumingItemUI>(*_inventory, item->Description(), item), view.ItemsContent, this);
            Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &CreatePartyWindowUI::OnItemSlotClick});
            _itemSlots[item] = cell;
        }
        cell->Select(held(item), true);
        cell->Activate(k == 0, true);
        if (k == 0) SelectItemSlot(*cell);
    }

    ClosePopups();
    if (index == 0) {
        Consumable1Clicked(*this);
        CreatePartyTutorialEvents::Instance().Consumable1Clicked();
    }
}

void CreatePartyWindowUI::OnItemSlotClick(SharedInventoryItemUIBase& cell) {
    SelectItemSlot(CastTo<SharedConsumingItemUI>(cell));
}

void CreatePartyWindowUI::SelectItemSlot(SharedConsumingItemUI& cell) {
    if (_currentSelectedItemSlot.Get() == &cell) return;
    TryShowConsumablesTutorialOverlay();
    if (_currentSelectedItemSlot) _currentSelectedItemSlot->Activate(false, true);
    _currentSelectedItemSlot = &cell;
    cell.Activate(true, true);

    if (_itemInfo) GetUIManager().CloseUiObject(_itemInfo.Get());
    _itemInfo = GetUIManager().CreateUiObject(
        New<SharedConsumingItemInfoUI>(*_inventory, cell.Description(), nullptr), View().ItemInfo, this);

    const auto* item = dynamic_cast<UseItem*>(cell.Item());
    const std::vector<ConsumableSlot*>& slots = _partiesSlots[_currentEditedParty.Get()];
    ConsumableSlot& slot = *At(slots, _currentSelectedItemIndex);
    auto holder = std::ranges::find_if(slots, [&](const ConsumableSlot* s) { return s->GetItem() == item; });
    Button* button = nullptr;
    _swapedConsumableSlot = nullptr;
    if (slot.GetItem() == item) {
        button = View().DeleteButton.Get();
    } else if (cell.IsSelected()) {
        button = View().ChangeButton.Get();
        if (holder != slots.end()) _swapedConsumableSlot = *holder;
    } else if (holder == slots.end()) {
        button = View().AddButton.Get();
    }
    ShowActionButton(button);
}

void CreatePartyWindowUI::TryShowConsumablesTutorialOverlay() {
    if (Preferences::HasKey(ConsumablesTutorial)) return;
    Preferences::SetString(ConsumablesTutorial, "");
    GetUIManager().CreateUiObject(New<QuickSlotsTutorialOverlay>(), &GetSceneObject(), this);
}

void CreatePartyWindowUI::AddItemAction(int index) {
    ConsumableSlot& slot = *At(_partiesSlots[_currentEditedParty.Get()], index);
    auto& item = CastTo<UseItem>(Deref(_currentSelectedItemSlot->Item()));
    EquipConsumableItemCommand::Create(slot, item);
    UpdateItemSlots();
    CloseSelectItemPanel();
}

void CreatePartyWindowUI::ChangeItemAction(int index) {
    ConsumableSlot& slot = *At(_partiesSlots[_currentEditedParty.Get()], index);
    auto& item = CastTo<UseItem>(Deref(_currentSelectedItemSlot->Item()));
    Ref<UseItem> old = slot.GetItem();
    Ref<ConsumableSlot> swap = _swapedConsumableSlot;
    EquipConsumableItemCommand::Create(slot, item);
    if (swap) {
        if (old) EquipConsumableItemCommand::Create(*swap, *old);
        else UnEquipConsumableItemCommand::Create(*swap);
    }
    UpdateItemSlots();
    CloseSelectItemPanel();
}

void CreatePartyWindowUI::DeleteItemAction(int index) {
    UnEquipConsumableItemCommand::Create(*At(_partiesSlots[_currentEditedParty.Get()], index));
    UpdateItemSlots();
    CloseSelectItemPanel();
}

void CreatePartyWindowUI::CloseSelectItemPanel() {
    View().ItemsSlots->SetActive(false);
    if (_currentSelectedItemSlot) _currentSelectedItemSlot->Activate(false, true);
    _currentSelectedItemSlot = nullptr;
    _swapedConsumableSlot = nullptr;
    ShowMainView();
}

=======
>>>>>>> code2
} // namespace Saltwake::World
