/*
 * Runs the bar on which the player picks a hero, with health, mana, effect icons and a switch
 * cooldown in each slot. Party events rebuild the slots or move the selection, while events of a
 * hero redraw just that hero's slot. The update loop passes on what is polled here: whether the
 * controlled hero can switch, and the cooldown. The bar does not carry out the switch; on a key
 * press it only decides whether to show a notice of refusal. Its handlers sit on shared controls,
 * so OnDrop has to take them off.
 */
#include "World/Game.World/UI/Hud/HeroSelectUI.h"

#include "Base/Numbers.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TouchControls.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"
#include "Shell/Game/Settings/Control/PlayerControlWrapper.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/HealthBarPanelUI.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Services/UIStateUpdateService.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

namespace {

// The test against it is strict and on whole percents: 109 of 1000 counts as 10 and is low, 110 of
// 1000 counts as 11 and is not.
constexpr int LowHealthPercent = 11;

// No hero, or a controller that is not a HeroController, counts as unable to switch.
bool CanSwitch(const CharacterView* hero) {
    const auto* controller = hero ? As<HeroController>(hero->Controller().Get()) : nullptr;
    return controller && controller->CanSwitchHero();
}

} // namespace

// The bar.

void HeroSelectUIView::Describe(Fields& fields) {
    fields.Required("HeroSlots", HeroSlots);
}

void HeroSelectUI::OnInitialize() {
    InteractableUIObject::OnInitialize();
    // Clears what the prefab holds under the anchors, so that only the slots made by
    // UpdateHeroSlots stand there.
    for (const Weak<UIRect>& anchor : View().HeroSlots) anchor->GetSceneObject().DestroyChildren();
    _party = &GlobalState::GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    Observe(*_party, _party->Categories().Selected, &HeroSelectUI::SelectCurrent);
    Observe(*_party, _party->Categories().Updated, &HeroSelectUI::OnPartyUpdated);
    // The events report only later changes, so the first state is drawn by hand. Slots come first,
    // because SelectCurrent marks one of them.
    UpdateHeroSlots();
    SelectCurrent();
    LoopOn(Loops::Update, {this, &HeroSelectUI::OnUpdate});
    Play();
    PlayerControlWrapper::Common& input = PlayerControlWrapper::Shared();
    input.SelectPressStarted.Add({this, &HeroSelectUI::OnSelectPressStart});
    input.SelectPressed.Add({this, &HeroSelectUI::OnSelectPress});
    // Remembers that the release handler is still attached, so that OnSelectPress or OnDrop,
    // whichever runs first, removes it once.
    _listensToRelease = true;
}

void HeroSelectUI::OnDrop() {
    PlayerControlWrapper::Common& input = PlayerControlWrapper::Shared();
    // The controls are shared with other code, and a handler left on them would still point at
    // this bar after it is gone.
    input.SelectPressStarted.Remove({this, &HeroSelectUI::OnSelectPressStart});
    if (std::exchange(_listensToRelease, false))
        input.SelectPressed.Remove({this, &HeroSelectUI::OnSelectPress});
    SlotSelected.Clear();
    _heroSlots.clear();
    InteractableUIObject::OnDrop();
}

void HeroSelectUI::OnPartyUpdated() {
    // The rebuilt slots carry no selection, so SelectCurrent has to follow.
    UpdateHeroSlots();
    SelectCurrent();
}

void HeroSelectUI::UpdateHeroSlots() {
    // Slots are replaced, not patched: the old ones are closed through the UI manager before the
    // list lets go of them.
    for (const Ref<HeroSelectUISlot>& slot : _heroSlots) GetUIManager().CloseUiObject(slot.Get(), true);
    _heroSlots.clear();
    const auto& anchors = View().HeroSlots;
    for (const VisibleSlot& slot : _party->GetVSlots()) {
        // The first slot without an anchor ends the loop: with three anchors, virtual index 3
        // stops it, and whatever follows is left out too.
        if (slot.virtualIdx >= static_cast<int>(anchors.size())) break;
        // `realIdx` finds the hero in the party, `virtualIdx` its place on the bar; mixing them up
        // would show the wrong hero in a slot.
        Hero& hero = *_party->Current().Characters().at(slot.realIdx);
        _heroSlots.push_back(
            CreateChild<HeroSelectUISlot>(anchors[slot.virtualIdx].Get(), hero, slot.virtualIdx));
    }
    // New slots take the state that the bar applied last, and the tutorial's hold on their mana.
    SetInteractable(_canSwitch);
    if (const Ref<UIStateUpdateService> tutorial = Locator::Resolve<UIStateUpdateService>())
        tutorial->UpdateUI(std::vector<std::string>{"HeroSlotManaHide"});
}

void HeroSelectUI::SelectCurrent() {
    // All marks are cleared before the current hero is looked up, so none is left when there is no
    // current hero or it has no slot.
    for (const Ref<HeroSelectUISlot>& slot : _heroSlots) {
        slot->Select(false);
        slot->HighLight(false);
    }
    const Hero* current = _party->CurrentHero();
    if (!current) return;
    // The virtual index serves as a position in `_heroSlots`, which holds as long as GetVSlots
    // counts up from 0 without gaps.
    const int index = _party->GetHeroVIdx(*current);
    if (index < 0 || index >= static_cast<int>(_heroSlots.size())) return;
    _heroSlots[index]->Select(true);
    _currentSelectedHeroSlot = _heroSlots[index];
    // Sent once the slot is marked, and also after a rebuild that leaves the same hero selected.
    SlotSelected(index);
}

// The call that looks the level data up answers false even when it finds it, so work starts one
// update later. If nothing is found, or the level is being destroyed, the next call looks again.
bool HeroSelectUI::IsLevelReady() {
    if (!_worldLevelData || _worldLevelData->IsDestroying) {
        _worldLevelData = Locator::Resolve<WorldLevelData>();
        return false;
    }
    return true;
}

void HeroSelectUI::OnUpdate() {
    if (!IsLevelReady() || !ActiveSections::AreAllInitialized()) return;
    const bool canSwitch = CanSwitch(_worldLevelData->Hero());
    // Slots are told only of a change. Those made in between get `_canSwitch` from
    // UpdateHeroSlots.
    if (canSwitch != _canSwitch) {
        _canSwitch = canSwitch;
        SetInteractable(canSwitch);
    }
    // Without a party view the cooldown is 0, which hides the timers. All slots show the same
    // time.
    const float seconds = _worldLevelData->HeroParty ? _worldLevelData->HeroParty->SelectCooldown : 0.f;
    for (const Ref<HeroSelectUISlot>& slot : _heroSlots) slot->UpdateSelectCooldown(seconds);
}

// `index` is the number of the key, from 1, not a position from 0. The early returns leave out
// presses that deserve no notice: the hero already selected, a level that is not ready, a number
// without a slot, a dead hero.
void HeroSelectUI::OnSelectPressStart(int index) {
    if (_currentSelectedHeroSlot && index == _currentSelectedHeroSlot->Index()) return;
    if (!_worldLevelData || _worldLevelData->IsDestroying || !ActiveSections::AreAllInitialized()) return;
    if (index < 1 || index > static_cast<int>(_heroSlots.size())) return;
    // Key 1 belongs to the slot at position 0.
    Hero& hero = _heroSlots[index - 1]->GetHero();
    if (hero.IsDead()) return;
    // Asks about the hero to switch to, whereas OnUpdate asks about the controlled one. Without a
    // party view the pointer is null, CanSwitch answers false, and the notice is shown.
    const CharacterView* view =
        _worldLevelData->HeroParty ? _worldLevelData->HeroParty->Heroes().GetOr(&hero) : nullptr;
    if (CanSwitch(view)) return;
    // With no notification screen object the refusal passes silently.
    if (auto* notices =
            GetUIManager().GetScreenUIObject<HudNotificationsUI>(WorldScreenTypes::HudNotification))
        notices->TryShowNotificationMessage(std::string(NoticeType), Locale::GetString(NoticeId));
}

void HeroSelectUI::OnSelectPress() {
    // Only the first release counts: it ends the tutorial's highlight.
    if (std::exchange(_listensToRelease, false))
        PlayerControlWrapper::Shared().SelectPressed.Remove({this, &HeroSelectUI::OnSelectPress});
    for (const Ref<HeroSelectUISlot>& slot : _heroSlots) slot->HighLight(false);
}

void HeroSelectUI::SetInteractable(bool isInteractable) {
    for (const Ref<HeroSelectUISlot>& slot : _heroSlots) slot->SetSlotInteractable(isInteractable);
}

void HeroSelectUI::ShowHeroSlot(int index, bool isShow) {
    // Slot and anchor are checked apart, because there may be more anchors than slots: with two
    // slots and four anchors, index 3 switches only the anchor. UpdateHeroSlots does not set the
    // anchor's own flag, so hiding the anchor as well carries over to a slot that is rebuilt
    // there.
    if (index >= 0 && index < static_cast<int>(_heroSlots.size())) _heroSlots[index]->ShowSlot(isShow);
    const auto& anchors = View().HeroSlots;
    if (index >= 0 && index < static_cast<int>(anchors.size()))
        anchors[index]->GetSceneObject().SetActive(isShow);
}

void HeroSelectUI::HighlightHeroSlot(int index, bool isHighlight) {
    if (index >= 0 && index < static_cast<int>(_heroSlots.size())) _heroSlots[index]->HighLight(isHighlight);
}

// A slot.

void HeroSelectUISlotView::Describe(Fields& fields) {
    fields.Required("Select", Select);
    fields.Required("Highlight", Highlight);
    fields.Required("FullMana", FullMana);
    fields.Required("LowHealth", LowHealth);
    fields.Required("DeathOverlay", DeathOverlay);
    fields.Required("ManaSlot", ManaSlot);
    fields.Required("Effects", Effects);
    fields.Required("OnScreenButton", OnScreenButton);
    fields.Required("Button", Button);
    fields.Required("HealthBar", HealthBar);
    fields.Required("Mana", Mana);
    fields.Required("Timer", Timer);
    fields.Required("Portrait", Portrait);
    fields.Required("Name", Name);
    fields.Required("TimerAmount", TimerAmount);
    fields.Required("LowHPAnimation", LowHPAnimation);
}

// Virtual index 0 becomes key 1, the numbering that OnSelectPressStart receives.
HeroSelectUISlot::HeroSelectUISlot(Hero& hero, int virtualIdx) : _hero(&hero), _index(virtualIdx + 1) {}

void HeroSelectUISlot::OnInitialize() {
    InteractableUIObject::OnInitialize();
    View().Effects->GetSceneObject().DestroyChildren();
    // The service and the atlas must be in place before the first draws below: UpdateHealth hands
    // the service to the pulse, and UpdateEffects dereferences the atlas.
    _viewSynchronizationService = Locator::Resolve<ViewSynchronizationService>();
    _atlas = Assets::Load<SpriteAtlas>(Atlas);

    Observe(*_hero, _hero->Categories().HealthChanged, &HeroSelectUISlot::UpdateHealth);
    Observe(*_hero, _hero->Categories().ManaChanged, &HeroSelectUISlot::UpdateMana);
    Observe(*_hero, _hero->Categories().EffectCalculator.EffectAdded, &HeroSelectUISlot::OnEffectChanged);
    Observe(*_hero, _hero->Categories().EffectCalculator.EffectRemoved, &HeroSelectUISlot::OnEffectChanged);

    const auto& view = ViewBag::Get<CharacterViewDescription>(_hero->Description());
    View().Name->SetKey(view.Name.Id);
    View().Portrait->SetSprite(SharedIcons::Find(*_atlas, view.Icon));

    TouchButton& key = *View().OnScreenButton;
    // The button is off while its path changes, so it is enabled with the finished path. Virtual
    // index 1 gives "Keyboard/2".
    key.SetEnabled(false);
    key.SetControlPath("Keyboard/" + std::to_string(_index));
    key.SetEnabled(true);

    // Matches `_timerActivated`, which starts false. UpdateSelectCooldown hides the timer only
    // when that flag is set, so a timer left visible here would stay.
    View().Timer->GetSceneObject().SetActive(false);
    UpdateHealth();
    UpdateMana();
    UpdateEffects();
}

void HeroSelectUISlot::OnDrop() {
    // Comes before the base class drops the object, since stopping the pulse uses the view's
    // parts.
    DetachLowHealth();
    InteractableUIObject::OnDrop();
}

void HeroSelectUISlot::Select(bool isSelect) {
    View().Select->SetActive(isSelect);
}

void HeroSelectUISlot::HighLight(bool isHighLight) {
    View().Highlight->SetActive(isHighLight);
}

void HeroSelectUISlot::SetSlotInteractable(bool isInteractable) {
    // The slot's key stays live: a tap while no switch is possible is refused with the notice, as the key
    // is, instead of going unanswered.
    View().Button->SetInteractable(isInteractable);
}

void HeroSelectUISlot::ShowSlot(bool isShow) {
    GetSceneObject().SetActive(isShow);
}

void HeroSelectUISlot::UpdateHealth() {
    const int health = _hero->Health();
    const int maxHealth = _hero->MaxHealth();
    View().HealthBar->SetFillAmount(maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth)
                                                  : 0.f);
    // At zero health the overlay replaces the mana display.
    View().DeathOverlay->SetActive(health == 0);
    View().ManaSlot->SetActive(health != 0);

    // Integer division rounds down, so 1 of 300 gives 0 percent while the hero still lives. That
    // is why the low test also looks at the health itself.
    const int percent = maxHealth > 0 ? health * 100 / maxHealth : 0;
    if (percent < LowHealthPercent && health != 0) {
        // Health may change many times while low; the test keeps the object from being switched on
        // again each time.
        if (!_lowHealth.IsOn()) View().LowHealth->SetActive(true);
        _lowHealth.Start(*_viewSynchronizationService, *View().LowHPAnimation);
    } else {
        DetachLowHealth();
    }
    // Affects only how the button reacts visually; whether it can be used is set by
    // SetSlotInteractable.
    View().Button->SetTransition(health != 0 ? ButtonTransition::Animated : ButtonTransition::None);
}

void HeroSelectUISlot::DetachLowHealth() {
    // Makes repeated calls harmless, from UpdateHealth on every healthy reading and from OnDrop,
    // and the service is dereferenced only after a start.
    if (!_lowHealth.IsOn()) return;
    View().LowHealth->SetActive(false);
    _lowHealth.Stop(*_viewSynchronizationService, *View().LowHPAnimation);
}

void HeroSelectUISlot::UpdateMana() {
    const EquipItem* magic = EquipmentUtil::FindMagic(*_hero);
    // A hero without a magic item keeps the mana display as it was.
    if (!magic) return;
    const int cost = magic->Description().ManaCost;
    // The bar measures mana against the cost of one cast, not against a maximum: 30 mana at a cost
    // of 40 fills 0.75, and from 40 on the full mark shows. A cost of 0 fills the bar without
    // dividing.
    View().Mana->SetFillAmount(cost > 0 ? static_cast<float>(_hero->Mana()) / static_cast<float>(cost) : 1.f);
    View().FullMana->SetActive(_hero->Mana() >= cost);
}

void HeroSelectUISlot::OnEffectChanged(const EffectCalculatorHandlerArgs& args) {
    // Skips the rebuild for effects that would show nothing. HasIcon accepts null, so either
    // argument may be missing.
    if (HudEffects::HasIcon(args.AddedEffect) || HudEffects::HasIcon(args.RemovedEffect)) UpdateEffects();
}

void HeroSelectUISlot::UpdateEffects() {
    for (const Ref<HealthBarPanelEffectUI>& icon : _effectUIs) GetUIManager().CloseUiObject(icon.Get(), true);
    _effectUIs.clear();
    // A dead hero's icons are removed above and not made again.
    if (!_hero || _hero->IsDead()) return;
    std::vector<HudEffects::Entry> entries;
    HudEffects::Collect(*_hero, entries, [](Effect&) { return true; });
    // A party effect stays only with the hero who owns it, so one aura is not repeated on the
    // other slots.
    std::erase_if(entries, [&](const HudEffects::Entry& entry) {
        return entry.Effect->Description().IsPartyEffect && entry.Effect->Owner() != _hero.Get();
    });
    // Runs after the filter, so that removed party effects take up no places. Seven remaining
    // entries become four and an empty one, whose null effect and view make the icon for the rest.
    HudEffects::OrderAndCut(entries, MaxEffectsInRow);
    for (const HudEffects::Entry& entry : entries)
        _effectUIs.push_back(
            CreateChild<HealthBarPanelEffectUI>(View().Effects.Get(), entry.Effect, entry.View, *_atlas));
}

void HeroSelectUISlot::UpdateSelectCooldown(float selectCooldown) {
    if (selectCooldown > 0) {
        // Called on each ready update, so the flag limits switching the timer object to the start
        // and the end of a countdown.
        if (!std::exchange(_timerActivated, true)) View().Timer->GetSceneObject().SetActive(true);
        View().TimerAmount->SetText(Locale::LocalDecimal(Numbers::ToFixed(selectCooldown, 1)));
        View().Timer->SetFillAmount(selectCooldown);
    } else if (_timerActivated) {
        _timerActivated = false;
        View().Timer->GetSceneObject().SetActive(false);
    }
}

} // namespace Saltwake::World
