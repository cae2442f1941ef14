/*
 * Tutorial flags travel from the save data to the HUD here. A refresh writes them by their
 * requirements, UpdateUI turns them into control locks, subscriptions and calls to the UI manager,
 * and a press on a lit control takes its light out again. Some presses also start the next lesson,
 * and the one that opens the party window runs through a fixed table of steps. Handlers sit on
 * signals of longer-lived shared objects, which is why Destroy has to take them off.
 */
#include "World/Game.World/UI/Services/UIStateUpdateService.h"

#include "Base/Lists.h"
#include "Engine/ApplicationStatic.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Story/TutorialUIDescription.h"
#include "Runtime/Futures/CoroutineFuture.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Settings/Control/PlayerControlWrapper.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Hud/ConsumablesSlotsUI.h"
#include "World/Game.World/UI/Hud/HeroSelectUI.h"
#include "World/Game.World/UI/Hud/MainButtonsUI.h"
#include "World/Game.World/UI/Hud/MainMenuUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"

namespace Saltwake::World {
namespace {

constexpr std::string_view Global = "Global";
constexpr std::string_view Tutorial = UIStateUpdateService::Tutorial;

ApplicationStatic<CreatePartyTutorialEvents> partyEvents;

// A flag has no stored value: it is on exactly while its key exists, so Set creates the key and
// Unset deletes it.
bool IsSet(std::string_view name) {
    return SaveDataService::CheckKey(Global, Tutorial, name);
}

void Set(std::string_view name) {
    SaveDataService::CreateKey(Global, Tutorial, name);
}

void Unset(std::string_view name) {
    SaveDataService::DeleteKey(Global, Tutorial, name);
}

void Announce(std::string_view step) {
    GEvent::Call(AnalyticsService::UIStateUpdateServicePress, New<Box<std::string>>(std::string(step)));
}

/// Subscribes a handler once, however often it is asked to wait.
template <class... Args>
void WaitFor(Signal<Args...>& signal, const typename Signal<Args...>::Handler& handler) {
    signal.Remove(handler);
    signal.Add(handler);
}

// The flags about the main buttons and the main menu are absent here, so clearing this list leaves
// those as the refresh decided them.
const std::vector<std::string_view> ShipAndTownFlags = {"SlideButtonHide",
                                                        "PowerAttackButtonHide",
                                                        "SlideButtonHighlightShow",
                                                        "PowerAttackButtonHighlightShow",
                                                        "HeroSlot1Hide",
                                                        "HeroSlot2Hide",
                                                        "HeroSlot2HighlightShow",
                                                        "HeroSlotManaHide",
                                                        "QuestsNotificationsHide",
                                                        "ConsumablesSlotsHide",
                                                        "ConsumablesSlotsHighlightShow",
                                                        "RunAwayButtonHide"};

// The list above plus four more flags: AllMainButtonsHide, MainMenuButtonsHide,
// MainMenuShopButtonHide and MainButtonShopButtonHide.
const std::vector<std::string_view> NormalFlags = {"SlideButtonHide",
                                                   "PowerAttackButtonHide",
                                                   "SlideButtonHighlightShow",
                                                   "PowerAttackButtonHighlightShow",
                                                   "HeroSlot1Hide",
                                                   "HeroSlot2Hide",
                                                   "HeroSlot2HighlightShow",
                                                   "HeroSlotManaHide",
                                                   "AllMainButtonsHide",
                                                   "MainMenuButtonsHide",
                                                   "MainMenuShopButtonHide",
                                                   "MainButtonShopButtonHide",
                                                   "QuestsNotificationsHide",
                                                   "ConsumablesSlotsHide",
                                                   "ConsumablesSlotsHighlightShow",
                                                   "RunAwayButtonHide"};

/// The parts of the HUD whose controls the "…Hide" flags name.
constexpr WorldScreenTypes WatchedParts[] = {WorldScreenTypes::HeroSelect, WorldScreenTypes::MainButtons,
                                             WorldScreenTypes::ConsumablesSlots};

} // namespace

CreatePartyTutorialEvents& CreatePartyTutorialEvents::Instance() {
    return *partyEvents;
}

/// The party window's guided presses, in their order: each puts its light out and lights the next control.
const UIStateUpdateService::PartyStep UIStateUpdateService::PartySteps[] = {
    {"add-hero", &CreatePartyTutorialEvents::AddHeroButton3Clicked,
     &UIStateUpdateService::OnAddHeroButton3Click, "AddHero3HighlightShow"},
    {"add-button", &CreatePartyTutorialEvents::AddButtonClicked, &UIStateUpdateService::OnAddButtonClick,
     "CreatePartyAddButtonHighlightShow"},
    {"air-dash-button", &CreatePartyTutorialEvents::AirDashClicked,
     &UIStateUpdateService::OnAirDashButtonClick, "CreatePartyAirDashHighlightShow"},
    {"consumable-button", &CreatePartyTutorialEvents::Consumable1Clicked,
     &UIStateUpdateService::OnConsumableButtonClick, "ConsumablesSlotsHighlightShow"},
    {"back-button", &CreatePartyTutorialEvents::BackButtonClicked, &UIStateUpdateService::OnBackButtonClick,
     "CloseButtonHighlightShow"},
};

// The handler is attached for as long as the service lives, so other code can send flag changes
// through the event without holding a reference to the service.
UIStateUpdateService::UIStateUpdateService() : _uiManager(&UIManager::Instance()) {
    GEvent::Attach(UIManager::UIStateUpdate, {this, &UIStateUpdateService::OnUIStateUpdate});
}

void UIStateUpdateService::RefreshTutorialState() {
    auto& descriptions =
        GlobalState::Context()->GetDataSources().GetChild<TutorialUIDataSource>(BlEntityId::TutorialUI);
    for (TutorialUIDescription& description : descriptions.GetSortedCollection()) {
        // A description without a requirement counts as met, so its flag is set at each refresh. A
        // flag cleared by a press also comes back here if its requirement still holds.
        if (description.Requirement && !description.Requirement->Check()) Unset(description.Key());
        else Set(description.Key());
    }
}

void UIStateUpdateService::UpdateAllUI() {
    RefreshTutorialState();
    Pairs pairs;
    // Just the keys that exist are read, so each pair says true. A flag that the refresh has
    // deleted is therefore not switched off on screen by this call; Clear does that for itself.
    // Keys without a description are applied too, since the refresh does not touch them.
    for (const SaveDataService::Entry& entry : SaveDataService::ReadAllKey(Global, Tutorial))
        pairs.emplace_back(entry.Name, true);
    UpdateUI(pairs);
    // Parts of the HUD that did not exist at an earlier call are picked up now, so repeating
    // UpdateAllUI also renews the watch.
    WatchParts();
}

const std::vector<std::string>& UIStateUpdateService::HideFlags() {
    static const std::vector<std::string> flags = {
        "HeroSlot1Hide",       "HeroSlot2Hide",          "HeroSlotManaHide",         "AllMainButtonsHide",
        "MainMenuButtonsHide", "MainMenuShopButtonHide", "MainButtonShopButtonHide", "ConsumablesSlotsHide",
        "RunAwayButtonHide"};
    return flags;
}

void UIStateUpdateService::KeepHidden() {
    // Only set flags are applied: a control that the place itself keeps hidden stays so.
    Pairs hidden;
    for (const std::string& name : HideFlags())
        if (IsSet(name)) hidden.emplace_back(name, true);
    // This goes straight to the UI manager and not through UpdateUI, so repeating it whenever a
    // part shows itself neither changes the control locks nor subscribes to presses.
    if (!hidden.empty()) _uiManager->Interact(hidden);
}

// May be called again and again. A part that is not on screen yet is skipped, the handler is
// replaced and not doubled, and the search keeps the same part from being listed twice. The list
// holds weak references, so it does not keep a closed part alive; it is there for Destroy to
// unsubscribe from.
void UIStateUpdateService::WatchParts() {
    for (const WorldScreenTypes flag : WatchedParts) {
        IUIObject* part = _uiManager->GetScreenUIObject<IUIObject>(flag);
        if (!part) continue;
        WaitFor(part->Showed, {this, &UIStateUpdateService::OnPartShowed});
        if (std::ranges::find(_watchedParts, part, [](const Weak<IUIObject>& p) { return p.Get(); }) ==
            _watchedParts.end())
            _watchedParts.emplace_back(part);
    }
}

void UIStateUpdateService::UpdateUI(const std::vector<std::string>& names) {
    // Each name is carried through all of UpdateUI before the next one's flag is read.
    for (const std::string& name : names) UpdateUI(Pairs{{name, IsSet(name)}});
}

// The order matters. Locks and subscriptions come first, then the UI manager applies the whole
// list, and only then are parts whose hiding flag went off shown anew, because by that time the
// flag no longer holds them back. Entries with true never reach ShowWholePart.
void UIStateUpdateService::UpdateUI(const Pairs& pairs) {
    for (const auto& [name, state] : pairs) Apply(name, state);
    _uiManager->Interact(pairs);
    for (const auto& [name, state] : pairs)
        if (!state) ShowWholePart(name);
}

void UIStateUpdateService::ShowWholePart(std::string_view name) {
    // These flags hide a whole part, which may have faded in or out meanwhile without being seen. Given back
    // while the HUD is shown, the part is shown at once as it stands after its fade-in.
    const WorldScreenTypes flag = name == "AllMainButtonsHide"     ? WorldScreenTypes::MainButtons
                                  : name == "ConsumablesSlotsHide" ? WorldScreenTypes::ConsumablesSlots
                                                                   : WorldScreenTypes::None;
    if (flag == WorldScreenTypes::None) return;
    IUIObject* part = _uiManager->GetScreenUIObject<IUIObject>(flag);
    // A part that is missing, or that is not meant to be shown now, is left alone: lifting the
    // flag must not bring it up by itself.
    if (!part || !part->IsShowed()) return;
    // The part already counts as shown, so it is first hidden and then shown, both at once and
    // without a fade, to end in its full shown state.
    New<CoroutineFuture>(part->Hide(/*immediately=*/true))->Run();
    New<CoroutineFuture>(part->Show(/*immediately=*/true))->Run();
}

void UIStateUpdateService::Apply(const std::string& name, bool state) {
    PlayerControlWrapper::Common& control = PlayerControlWrapper::Shared();
    // These three follow the flag both ways: true locks the control, false frees it. Hiding the
    // second hero slot also blocks hero selection, so a hidden slot cannot be chosen by other
    // input.
    if (name == "SlideButtonHide") control.DisableSlide = state;
    else if (name == "PowerAttackButtonHide") control.DisablePowerAttack = state;
    else if (name == "HeroSlot2Hide") control.DisableSelect = state;
    // The rest concerns lights being switched on. Switching one off does not unsubscribe its
    // handler here; the handlers take themselves off when the press comes.
    if (!state) return;
    if (name == "SlideButtonHighlightShow") {
        WaitFor(control.SlidePressed, {this, &UIStateUpdateService::OnSlidePress});
    } else if (name == "PowerAttackButtonHighlightShow") {
        WaitFor(control.PowerAttackPressed, {this, &UIStateUpdateService::OnPowerAttackPress});
    } else if (name == "HeroSlot2HighlightShow") {
        // Without the hero selection on screen nothing is lit or awaited, and a later UpdateAllUI
        // tries again while the flag is set. Slots count from zero, so HeroSlot2 is index 1.
        if (auto* heroSelect = _uiManager->GetScreenUIObject<HeroSelectUI>(WorldScreenTypes::HeroSelect)) {
            heroSelect->HighlightHeroSlot(1, true);
            WaitFor(heroSelect->SlotSelected, {this, &UIStateUpdateService::OnHeroSlotSelect});
        }
    } else if (name == "ConsumablesSlotsHighlightShow") {
        if (auto* slots =
                _uiManager->GetScreenUIObject<ConsumablesSlotsUI>(WorldScreenTypes::ConsumablesSlots)) {
            WaitFor(slots->SlotClicked, {this, &UIStateUpdateService::OnSlotClick});
        }
    } else if (name == "MainMenuButtonHighlightShow" || name == "QuestsButtonHighlightShow") {
        // Both lights belong to the same part but wait on different signals, since the main menu's
        // handler also needs the menu that was opened.
        if (auto* buttons = _uiManager->GetScreenUIObject<MainButtonsUI>(WorldScreenTypes::MainButtons)) {
            if (name == "MainMenuButtonHighlightShow")
                WaitFor(buttons->MainMenuButtonClicked, {this, &UIStateUpdateService::OnMainMenuButtonClick});
            else WaitFor(buttons->QuestsButtonClicked, {this, &UIStateUpdateService::OnQuestsButtonClick});
        }
    }
}

// Changes the screen alone: no saved key is written and nothing is subscribed. Use UpdateUI where
// a light must also start waiting for its press.
void UIStateUpdateService::Interface(std::string_view name, bool state) {
    _uiManager->Interact({{std::string(name), state}});
}

void UIStateUpdateService::OnUIStateUpdate(Object* argument) {
    // The event's argument has to be a boxed Pairs. The states it carries are applied as given,
    // without a look at the saved flags.
    UpdateUI(Unbox<Pairs>(argument));
}

void UIStateUpdateService::OnSlidePress() {
    Announce("slide");
    PlayerControlWrapper::Shared().SlidePressed.Remove({this, &UIStateUpdateService::OnSlidePress});
    // The key goes as well as the light, or the next UpdateAllUI would find it and light the
    // button again.
    Unset("SlideButtonHighlightShow");
    Interface("SlideButtonHighlightShow", false);
}

void UIStateUpdateService::OnPowerAttackPress() {
    Announce("power-attack");
    PlayerControlWrapper::Shared().PowerAttackPressed.Remove(
        {this, &UIStateUpdateService::OnPowerAttackPress});
    Unset("PowerAttackButtonHighlightShow");
    Interface("PowerAttackButtonHighlightShow", false);
}

void UIStateUpdateService::OnHeroSlotSelect(int) {
    Announce("hero-slot");
    Unset("HeroSlot2HighlightShow");
    Set("SlideButtonHighlightShow");
    // UpdateUI is used and not Interface, because Apply has to subscribe OnSlidePress; otherwise
    // the slide button would be lit with nothing waiting for it. The key set just before lets the
    // lesson be resumed from the save data.
    UpdateUI(Pairs{{"SlideButtonHighlightShow", true}});
    if (auto* heroSelect = _uiManager->GetScreenUIObject<HeroSelectUI>(WorldScreenTypes::HeroSelect))
        heroSelect->SlotSelected.Remove({this, &UIStateUpdateService::OnHeroSlotSelect});
}

void UIStateUpdateService::OnSlotClick(int) {
    Announce("slot-click");
    if (auto* slots = _uiManager->GetScreenUIObject<ConsumablesSlotsUI>(WorldScreenTypes::ConsumablesSlots))
        slots->SlotClicked.Remove({this, &UIStateUpdateService::OnSlotClick});
    Unset("ConsumablesSlotsHighlightShow");
    Interface("ConsumablesSlotsHighlightShow", false);
}

void UIStateUpdateService::OnQuestsButtonClick(MainButtonsUI& mainButtonsUI) {
    Announce("quest-button");
    mainButtonsUI.QuestsButtonClicked.Remove({this, &UIStateUpdateService::OnQuestsButtonClick});
    Interface("QuestsButtonHighlightShow", false);
    Unset("QuestsButtonHighlightShow");
}

// The light moves from the main menu button to the team entry inside the menu. From here to the
// end of the party steps, progress lives in subscriptions and lights alone, as none of these
// handlers saves a key.
void UIStateUpdateService::OnMainMenuButtonClick(MainButtonsUI& mainButtonsUI, MainMenuUI& mainMenuUI) {
    Announce("main-menu");
    mainButtonsUI.MainMenuButtonClicked.Remove({this, &UIStateUpdateService::OnMainMenuButtonClick});
    Interface("MainMenuButtonHighlightShow", false);
    Interface("MainMenuCreateTeamHighlightShow", true);
    WaitFor(mainMenuUI.CreateTeamButtonClicked, {this, &UIStateUpdateService::OnCreateTeamButtonClick});
}

void UIStateUpdateService::OnCreateTeamButtonClick(MainMenuUI& mainMenuUI) {
    Announce("team-button");
    mainMenuUI.CreateTeamButtonClicked.Remove({this, &UIStateUpdateService::OnCreateTeamButtonClick});
    Interface("MainMenuCreateTeamHighlightShow", false);
    WaitForPartyStep(0);
}

// The index must lie within PartySteps. Lighting comes before subscribing, and the signal is
// chosen through the member pointer in the table, so a new step needs a row, a handler with its
// index and a larger array size.
void UIStateUpdateService::WaitForPartyStep(size_t index) {
    const PartyStep& step = PartySteps[index];
    Interface(step.Light, true);
    WaitFor(CreatePartyTutorialEvents::Instance().*step.Pressed, {this, step.Handler});
}

// Steps run strictly in table order, since just the awaited one has a subscription. Pressing step
// 0 puts out AddHero3HighlightShow, then lights and awaits step 1. Pressing step 3 does the same
// for step 4, whose press meets 4 + 1 == 5 and ends the chain.
void UIStateUpdateService::OnPartyStepPressed(size_t index) {
    const PartyStep& step = PartySteps[index];
    Announce(step.Step);
    (CreatePartyTutorialEvents::Instance().*step.Pressed).Remove({this, step.Handler});
    // The last light, that of the way out, stays on: the tutorial's own steps put it out.
    if (index + 1 == std::size(PartySteps)) return Interface(step.Light, true);
    Interface(step.Light, false);
    WaitForPartyStep(index + 1);
}

void UIStateUpdateService::Clear(const std::vector<std::string_view>& names) {
    // The refresh has to come before the flags are deleted: run afterwards, it would set again
    // each one whose requirement holds.
    UpdateAllUI();
    Pairs pairs;
    for (std::string_view name : names) {
        Unset(name);
        pairs.emplace_back(std::string(name), false);
    }
    // The lessons of the steps skipped lit their controls as the steps ended; those flags that the refresh
    // has just taken away go out as well, or a light would stay on for a step that is over.
    auto& descriptions =
        GlobalState::Context()->GetDataSources().GetChild<TutorialUIDataSource>(BlEntityId::TutorialUI);
    for (TutorialUIDescription& description : descriptions.GetSortedCollection()) {
        const std::string& name = description.Key();
        // A flag is added only when it is off and not already in the list, so no name appears
        // twice and flags that are still set keep their effect. For example, a described light
        // that the refresh has just deleted gets a false entry, while one whose requirement holds
        // is passed over.
        if (!IsSet(name) && !Contains(names, std::string_view(name))) pairs.emplace_back(name, false);
    }
    // Every entry is false here, so this frees the locked controls and may show whole parts again,
    // but starts no new lesson.
    UpdateUI(pairs);
}

void UIStateUpdateService::SetShipTutorialUIState() {
    Clear(ShipAndTownFlags);
}

void UIStateUpdateService::SetTownTutorialUIState() {
    Clear(ShipAndTownFlags);
}

void UIStateUpdateService::SetNormalUIState() {
    Clear(NormalFlags);
}

void UIStateUpdateService::Destroy() {
    GEvent::Detach(UIManager::UIStateUpdate, {this, &UIStateUpdateService::OnUIStateUpdate});
    // The list is emptied as it is walked, and parts that are already gone are skipped through
    // their weak references.
    for (const Weak<IUIObject>& part : std::exchange(_watchedParts, {}))
        if (part) part->Showed.Remove({this, &UIStateUpdateService::OnPartShowed});
    GEvent::DetachCategory(UIManager::UICreateWindow);
    PlayerControlWrapper::Common& control = PlayerControlWrapper::Shared();
    control.SlidePressed.Remove({this, &UIStateUpdateService::OnSlidePress});
    control.PowerAttackPressed.Remove({this, &UIStateUpdateService::OnPowerAttackPress});
    // The party signals are shared and can outlive this service. Which step is awaited is not
    // recorded, so the handler is taken off all of them.
    for (const PartyStep& step : PartySteps)
        (CreatePartyTutorialEvents::Instance().*step.Pressed).Remove({this, step.Handler});
}

} // namespace Saltwake::World
