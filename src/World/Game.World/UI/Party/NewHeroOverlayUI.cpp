/*
 * Presents newly gained heroes as cards, one set at a time, with the chosen hero's skills below.
 * The overlay matches the service's hero paths against the item descriptions, builds cards for the
 * current set and selects one of them. A card reports selection and the end of its appear
 * animation through signals; the first refills the skill row, the second reveals the overlay's
 * controls. Paging rebuilds the cards without animation, so it relies on the controls having been
 * revealed already. Dropping the overlay clears the service's paths and brings the common UI back.
 */
#include "World/Game.World/UI/Party/NewHeroOverlayUI.h"

#include "Base/Errors.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/HeroItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/CharacterUiAnimation.h"
#include "World/Game.World/UI/Character/SkillsUpgradeUI.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Services/NewHeroOverlayService.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/Views/HeroesViewUtil.h"

namespace Saltwake::World {

// The strings are lookup keys written apart from the member names, so renaming a member here does
// not rename its key.
void NewHeroCardUIView::Describe(Fields& fields) {
    fields.Required("CharacterUiAnimation", CharacterUiAnimation);
    fields.Required("WeaponAxe", WeaponAxe);
    fields.Required("WeaponBow", WeaponBow);
    fields.Required("WeaponMagic", WeaponMagic);
    fields.Required("WeaponSword", WeaponSword);
    fields.Required("EventTrigger", EventTrigger);
    fields.Required("Button", Button);
    fields.Required("SoulStoneImage", SoulStoneImage);
    fields.Required("HeroName", HeroName);
    fields.Required("AppearAnimation", AppearAnimation);
}

void NewHeroOverlayUIView::Describe(Fields& fields) {
    fields.Required("NewHeroContainer", NewHeroContainer);
    fields.Required("NavigationContainer", NavigationContainer);
    fields.Required("SkillButtonsGO", SkillButtonsGO);
    fields.Required("SkillInfoUIView", SkillInfoUIView);
    fields.Required("SkillButtonsPanel", SkillButtonsPanel);
    fields.Required("CloseButton", CloseButton);
    fields.Required("TransparentAreaButton", TransparentAreaButton);
    fields.Required("PrevButton", PrevButton);
    fields.Required("NextButton", NextButton);
    fields.Required("SkipButton", SkipButton);
    fields.Required("EmptySetPrefab", EmptySetPrefab);
    fields.Required("SelectedSetPrefab", SelectedSetPrefab);
}

// ---- one card

NewHeroCardUI::NewHeroCardUI(const HeroItemDescription& itemDescription, Ref<SpriteAtlas> atlas,
                             bool withAnimation, bool selectOnFirstShow)
    : _itemDescription(&itemDescription), _atlas(std::move(atlas)), _withAnimation(withAnimation),
      _selectOnFirstShow(selectOnFirstShow) {}

void NewHeroCardUI::OnInitialize() {
    UIObject::OnInitialize();
    NewHeroCardUIView& view = View();
    view.EventTrigger->Clicked.Add({this, &NewHeroCardUI::OnCardClick});
    // The item description stores the hero as a path; the model behind it supplies the name,
    // figure and weapon, while the item's own view supplies the soul stone icon.
    _hero = &PathUtil::GetModel<Hero>(*GlobalState::Context(), _itemDescription->Hero);
    const auto& heroView = ViewBag::Get<CharacterViewDescription>(_hero->Description());
    heroView.Name.ShowIn(*view.HeroName);
    const auto& itemView = ViewBag::Get<InventoryItemViewDescription>(*_itemDescription);
    view.SoulStoneImage->SetSprite(SharedIcons::Find(*_atlas, itemView.Icon));
    if (!heroView.FullBodyPrefab.empty())
        view.CharacterUiAnimation->ShowCharacter(heroView.FullBodyPrefab, heroView.FullBodyScaleModifier, 0);

    // The card that the overlay is about to select plays its own variant of the clip, so this flag
    // has to agree with the later SelectCard call.
    const std::string_view clip = _selectOnFirstShow ? OpenNewHeroAppearSelected : OpenNewHeroAppear;
    ClipPlayer& animation = *view.AppearAnimation;
    animation.Play(clip);
    if (_withAnimation) {
        Ref<IFuture> appear = New<WaitAnimationFinishFuture>(view.AppearAnimation, std::string(clip));
        // HeroAppeared is raised from here alone, hence never by a card made without animation.
        // The listener captures this card, and the future is bound to the card before it runs.
        appear->AddListener(FutureCompletionState::Done, [this](IFuture&) { HeroAppeared(); });
        FutureExtension::Bind(appear, this)->Run();
    } else {
        // Without animation the clip is started, sampled at 1 and stopped at once, which leaves
        // the card in that pose instead of playing towards it.
        animation.Sample(clip, 1);
        animation.Stop();
    }

    // The four weapon icons are set from one value, so at most one is active; a marker type
    // outside these four hides them all.
    const SkillMarkerType weapon = HeroesViewUtil::GetSkillMarkerTypeByWeapon(_hero->Description());
    view.WeaponAxe->SetActive(weapon == SkillMarkerType::WeaponAxe);
    view.WeaponBow->SetActive(weapon == SkillMarkerType::WeaponBow);
    view.WeaponMagic->SetActive(weapon == SkillMarkerType::WeaponMagic);
    view.WeaponSword->SetActive(weapon == SkillMarkerType::WeaponSword);
}

void NewHeroCardUI::OnDrop() {
    HeroSelected.Clear();
    HeroAppeared.Clear();
    // The trigger may already be gone when the card is dropped, so it is checked before its
    // listeners are cleared.
    if (PointerTrigger* trigger = View().EventTrigger.Get()) trigger->Clicked.Clear();
    UIObject::OnDrop();
}

void NewHeroCardUI::OnCardClick(const PointerEvent&) {
    // A selected card ignores further taps, so HeroSelected is raised once per selection and the
    // skill row is not refilled for nothing. DeselectCard lifts this block again and raises no
    // signal, which keeps the overlay's handler from calling itself.
    if (_isSelected) return;
    _isSelected = true;
    View().Button->SetSelected(true);
    View().Button->SetInteractable(false);
    HeroSelected(*this);
}

void NewHeroCardUI::SelectCard() {
    // Takes the same path as a tap, so selection from code also notifies the overlay. The event is
    // a blank one because the handler does not read it.
    OnCardClick(PointerEvent{});
}

void NewHeroCardUI::DeselectCard() {
    _isSelected = false;
    View().Button->SetSelected(false);
    View().Button->SetInteractable(true);
}

// ---- the overlay

int NewHeroOverlayUI::SetsCount() const {
    // Rounds up without floating point. If HeroesPerSet were 3, four heroes would give (4 - 1) / 3
    // + 1 = 2 sets and three would give 1. The cast to int matters: with an unsigned size, an
    // empty list would wrap around instead of giving -1.
    return (static_cast<int>(_heroItemDescriptions.size()) - 1) / HeroesPerSet + 1;
}

void NewHeroOverlayUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    // Paired with the opposite call in OnDrop, which must stay in step or the common UI remains
    // switched off.
    UIActivityController::ActivateCommonUI(false);
    NewHeroOverlayUIView& view = View();
    SkillInfoUIView& popup = *view.SkillInfoUIView;
    // Clears whatever children the containers start with, so that they hold just the cards and
    // markers created at run time.
    view.NewHeroContainer->GetSceneObject().DestroyChildren();
    view.NavigationContainer->GetSceneObject().DestroyChildren();
    popup.RareMarkerContainer->GetSceneObject().DestroyChildren();

    OnClick(view.CloseButton.Get(), [this] { GetUIManager().CloseWindow(this, true, false); });
    OnClick(view.TransparentAreaButton.Get(), [this] { _skillRow->OnTransparentAreaButtonClick(); });
    OnClick(view.PrevButton.Get(), {this, &NewHeroOverlayUI::OnPrevButtonClick});
    OnClick(view.NextButton.Get(), {this, &NewHeroOverlayUI::OnNextButtonClick});

    _atlas = AssetManager::GetAsset<SpriteAtlas>(Atlas);
    _newHeroOverlayService = Locator::Resolve<NewHeroOverlayService>();
    // The row gets handles to this view's parts and does not subscribe to the closing area itself,
    // which is why the overlay forwards that button's click. It must exist before UpdateHeroes
    // below, because selecting the first card fills it.
    _skillRow = New<HeroSkillRow>(*this, HeroSkillRowParts{
                                             .Places = view.SkillButtonsGO,
                                             .Popup = &popup.GetSceneObject(),
                                             .Icon = popup.SkillIcon,
                                             .Name = popup.SkillName,
                                             .Level = popup.Level,
                                             .Type = popup.SkillType,
                                             .Description = popup.SkillDescription,
                                             .MaxLevel = popup.SkillMaxLevel,
                                             .Locked = popup.SkillLocked,
                                             .LockedText = popup.SkillLockedText,
                                             .RareMarkerContainer = popup.RareMarkerContainer,
                                             .ClosingArea = view.TransparentAreaButton,
                                         });

    if (_newHeroOverlayService) {
        const std::set<std::string>& paths = _newHeroOverlayService->GetHeroPaths();
        Player& player = GlobalState::GetPlayer();
        // Walking the item collection, not the set of paths, gives the cards the collection's
        // sorted order. Items that are not hero items fail the cast and are passed over.
        for (ItemDescriptionBase& item :
             player.GetDataSources().GetChild<ItemDataSource>(BlEntityId::Items).GetSortedCollection()) {
            auto* hero = dynamic_cast<HeroItemDescription*>(&item);
            if (hero && paths.contains(hero->Hero)) _heroItemDescriptions.push_back(hero);
        }
    }

    popup.GetSceneObject().SetActive(false);
    // Paging, closing and the skill panel stay hidden until OnHeroAppear. The transparent area is
    // the exception: the skill row switches it together with its popup.
    for (Button* button : {view.TransparentAreaButton.Get(), view.PrevButton.Get(), view.NextButton.Get(),
                           view.CloseButton.Get()})
        button->GetSceneObject().SetActive(false);
    view.SkillButtonsPanel->SetActive(false);
    view.NavigationContainer->GetSceneObject().SetActive(false);

    _currentSelectedSetIndex = 0;
    UpdateHeroesSets();
    UpdateHeroes(true);
}

void NewHeroOverlayUI::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    // The paths are cleared when the overlay goes away, so heroes shown here are not gathered
    // again from the same entries next time.
    if (_newHeroOverlayService) _newHeroOverlayService->ClearHeroPaths();
    CanvasUIObject::OnDrop();
}

void NewHeroOverlayUI::UpdateHeroesSets() {
    NewHeroOverlayUIView& view = View();
    SceneObject& root = view.NavigationContainer->GetSceneObject();
    // The markers are rebuilt from nothing on each change, since the current set's marker comes
    // from a different template than the others.
    root.DestroyChildren();
    for (int set = 0; set < SetsCount(); ++set) {
        const Template& marker =
            set == _currentSelectedSetIndex ? *view.SelectedSetPrefab : *view.EmptySetPrefab;
        marker.Instantiate(&root);
    }
}

void NewHeroOverlayUI::UpdateHeroes(bool withAnimation) {
    for (const Ref<NewHeroCardUI>& card : _heroCardsUI) GetUIManager().CloseUiObject(card.Get());
    _heroCardsUI.clear();
    const int first = _currentSelectedSetIndex * HeroesPerSet;
    // The last set may be short. If HeroesPerSet were 3, seven heroes at set index 2 would give
    // first = 6 and count = min(3, 1) = 1.
    const int count = std::min(HeroesPerSet, static_cast<int>(_heroItemDescriptions.size()) - first);
    // With three or more cards the second one is preselected, otherwise the first.
    const int selected = count > 2 ? 1 : 0;
    for (int k = 0; k < count; ++k) {
        auto card = GetUIManager().CreateUiObject(
            New<NewHeroCardUI>(*_heroItemDescriptions[first + k], _atlas, withAnimation, k == selected),
            View().NewHeroContainer, this);
        Listen(card, &NewHeroCardUI::HeroSelected, {this, &NewHeroOverlayUI::OnHeroSelect});
        Listen(card, &NewHeroCardUI::HeroAppeared, {this, &NewHeroOverlayUI::OnHeroAppear});
        _heroCardsUI.push_back(card);
    }
    // Selection waits until the cards are created, listened to and stored, because OnHeroSelect
    // walks _heroCardsUI and has to receive the signal. The bound check covers an empty list,
    // where count is 0 and there is no card to select.
    if (selected < count) _heroCardsUI[selected]->SelectCard();
}

void NewHeroOverlayUI::OnHeroSelect(NewHeroCardUI& card) {
    _currentSelectedHero = &card.GetHero();
    for (const Ref<NewHeroCardUI>& other : _heroCardsUI) {
        // The chosen card is skipped because it has already marked itself selected; the others
        // become tappable again.
        if (other.Get() != &card) other->DeselectCard();
    }
    UpdateSkills();
}

void NewHeroOverlayUI::UpdateSkills() {
    // Refilling also closes a skill popup left open for the previous hero.
    if (_currentSelectedHero) _skillRow->Fill(*_currentSelectedHero, _atlas);
}

void NewHeroOverlayUI::OnHeroAppear() {
    NewHeroOverlayUIView& view = View();
    // Runs once for each card that finishes appearing. Repeats do no harm, since the list is fixed
    // after initialization and the same states are set again. Paging controls show only when the
    // heroes do not fit in one set.
    const bool paged = static_cast<int>(_heroItemDescriptions.size()) > HeroesPerSet;
    view.PrevButton->GetSceneObject().SetActive(paged);
    view.NextButton->GetSceneObject().SetActive(paged);
    view.NavigationContainer->GetSceneObject().SetActive(paged);
    view.CloseButton->GetSceneObject().SetActive(true);
    view.SkillButtonsPanel->SetActive(true);
}

void NewHeroOverlayUI::OnPrevButtonClick() {
    // Steps back with wrap-around, so set 0 leads to the last one. The index has to change first,
    // because both the markers and the cards are built from it.
    _currentSelectedSetIndex = _currentSelectedSetIndex == 0 ? SetsCount() - 1 : _currentSelectedSetIndex - 1;
    UpdateHeroesSets();
    UpdateHeroes(false);
}

void NewHeroOverlayUI::OnNextButtonClick() {
    // Wraps from the last set to 0. With two sets, index 1 gives 1 + 1 >= 2 and returns to 0.
    _currentSelectedSetIndex = _currentSelectedSetIndex + 1 >= SetsCount() ? 0 : _currentSelectedSetIndex + 1;
    UpdateHeroesSets();
    UpdateHeroes(false);
}

} // namespace Saltwake::World
