/*
 * Runs the start screen through its modes: none, download, load, and then the buttons. `BeginMode`
 * enters a mode and `EndMode` leaves it, while `Update`, called by the loop, moves the bar
 * according to `_currentMode`. In download mode the bar follows the semaphore's progress; in load
 * mode it runs on time alone, beside changing tips. The buttons stay hidden until
 * `CompleteLoadingProgress`, and `SetInitialState` takes the screen back to the beginning after a
 * restart.
 */
#include "Shell/Game/Screens/StartScreenWindowUI.h"

#include "Base/Strings.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Scene/Fields.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Screens/AccountActions.h"
#include "Shell/Game/Screens/SettingsWindowUI.h"
#include "Shell/Game/UI/UIManager.h"

#include <algorithm>

namespace Saltwake::Game {

void StartScreenWindowUIView::Describe(Fields& fields) {
    fields.Required("ProgressContainer", ProgressContainer);
    fields.Required("LoadingPanel", LoadingPanel);
    fields.Required("DownloadingPanel", DownloadingPanel);
    fields.Required("BeginButton", BeginButton);
    fields.Required("SettingsButton", SettingsButton);
    fields.Required("GoogleButton", GoogleButton);
    fields.Required("Percentage", Percentage);
    fields.Required("UserName", UserName);
    fields.Required("GameVersion", GameVersion);
    fields.Required("LoadingText", LoadingText);
    fields.Required("GoogleButtonText", GoogleButtonText);
    fields.Required("TapToBeginText", TapToBeginText);
    fields.Required("ProgressLine", ProgressLine);
}

void StartScreenWindowUI::OnInitialize() {
    UIObject::OnInitialize();
    OnClick(View().SettingsButton, {this, &StartScreenWindowUI::OnSettings});
    OnClick(View().BeginButton, {this, &StartScreenWindowUI::OnBegin});
    OnClick(View().GoogleButton, {this, &StartScreenWindowUI::OnGoogle});
    GEvent::Attach(GlobalEvents::Restart, {this, &StartScreenWindowUI::OnRestart}, nullptr, true);
    SetInitialState();
}

// Detaches with the same arguments as the Attach in `OnInitialize`, and before the base class
// drops the object, so that no restart reaches a dropped screen.
void StartScreenWindowUI::OnDrop() {
    GEvent::Detach(GlobalEvents::Restart, {this, &StartScreenWindowUI::OnRestart}, true);
    UIObject::OnDrop();
}

// Serves both the first start and every later showing, so it must reset all that a former run may
// have left behind.
void StartScreenWindowUI::SetInitialState() {
    ShowMode(NoneMode);
    View().GameVersion->SetComposed(
        [] { return Locale::GetString("Text_GameVersion") + BuildInfo::BuildNumber(); });
    UpdateState();
    UpdateUserName();
    // A restart has taken it off the loop.
    LoopOffAll();
    LoopOn(Loops::Update, {this, &StartScreenWindowUI::Update});
}

// Sets the keys again, so that the captions are looked up in the present language.
void StartScreenWindowUI::UpdateState() {
    View().GoogleButtonText->SetKey(std::string(SignWithGoogle));
    View().TapToBeginText->SetKey(std::string(TapToBegin));
}

void StartScreenWindowUI::UpdateUserName() {
    View().UserName->SetComposed([] { return AccountActions::AccountName(); });
}

void StartScreenWindowUI::SetLoadingModeToDownload(Ref<SemaphoreFuture> semaphore) {
    BeginMode(DownloadMode, std::move(semaphore));
}

// Ending the mode first stops `Update` from writing the bar, so the full bar set next stays in
// place.
void StartScreenWindowUI::CompleteDownloadingProgress() {
    EndMode();
    ShowProgress(1);
}

void StartScreenWindowUI::SetLoadingModeToLoad(Ref<SemaphoreFuture> semaphore) {
    BeginMode(LoadMode, std::move(semaphore));
    // Must come before `front()` below, which needs a filled pool. Shuffling at each load also
    // takes the tips from the current language.
    ShuffleTips();
    _index = 0;
    _eta = _eta2 = 0;
    View().LoadingText->SetText(_loadingPool.front());
}

// Swaps the progress display for the buttons. The sign-in button appears only for an account that
// is not yet linked to Google.
void StartScreenWindowUI::CompleteLoadingProgress() {
    EndMode();
    View().ProgressContainer->SetActive(false);
    View().ProgressLine->SetFillAmount(1);
    SetButtonsInteractable(true);
    View().BeginButton->GetSceneObject().SetActive(true);
    View().GoogleButton->GetSceneObject().SetActive(!AccountActions::IsGoogleAccount());
    View().SettingsButton->GetSceneObject().SetActive(true);
}

void StartScreenWindowUI::BeginMode(std::string_view mode, Ref<SemaphoreFuture> semaphore) {
    // Comes first, as it sets the bar back to 0 and hides the buttons left from an earlier mode.
    ShowMode(mode);
    _progress = LoadingProgress(std::move(semaphore));
    View().ProgressContainer->SetActive(true);
    View().GoogleButton->GetSceneObject().SetActive(false);
    Play();
}

void StartScreenWindowUI::EndMode() {
    Pause();
    // Lets go of the semaphore along with the old progress.
    _progress = {};
    _currentMode = NoneMode;
}

void StartScreenWindowUI::ShowMode(std::string_view mode) {
    _currentMode = mode;
    ShowProgress(0);
    View().LoadingPanel->SetActive(mode == LoadMode);
    View().DownloadingPanel->SetActive(mode == DownloadMode);
    // Only a download has a percentage to show; the bar of a load measures nothing.
    View().Percentage->GetSceneObject().SetActive(mode == DownloadMode);
    // All three wait for the load; after a restart the sign-in button would stand over the prologue.
    View().BeginButton->GetSceneObject().SetActive(false);
    View().SettingsButton->GetSceneObject().SetActive(false);
    View().GoogleButton->GetSceneObject().SetActive(false);
}

// In NoneMode neither branch applies, and the bar keeps its last value.
void StartScreenWindowUI::Update() {
    if (_currentMode == DownloadMode) ShowProgress(_progress.Fraction());
    else if (_currentMode == LoadMode) UpdateLoad(LTime::DeltaTime());
}

// Two separate clocks: `_eta` changes the tip and `_eta2` fills the bar. If ProgressPeriod were 4
// seconds, the bar would stand at 0.25 after 1 second, reach 1 at 4 and start over in the next
// frame. Time beyond a period is dropped, not carried over.
void StartScreenWindowUI::UpdateLoad(float deltaTime) {
    _eta += deltaTime;
    if (_eta >= Period) {
        _eta = 0;
        // Index 0 was shown when the load began, so the first change shows index 1; the modulo
        // returns to the first tip after the last.
        View().LoadingText->SetText(_loadingPool[++_index % _loadingPool.size()]);
    }
    _eta2 += deltaTime;
    View().ProgressLine->SetFillAmount(std::clamp(_eta2 / ProgressPeriod, 0.f, 1.f));
    if (_eta2 >= ProgressPeriod) _eta2 = 0;
}

// Shuffles by sorting on random numbers. Draws of 0.8, 0.1 and 0.5 for tips 1, 2 and 3 give the
// order 2, 3, 1. Each tip occurs once, so none repeats before the pool has run through.
void StartScreenWindowUI::ShuffleTips() {
    std::vector<std::pair<double, int>> draws;
    // Tips are numbered from 1, as the number becomes the end of the localization key.
    for (int number = 1; number <= TipCount; ++number)
        draws.emplace_back(UnsavedRandom::NextDouble(), number);
    std::ranges::sort(draws);
    _loadingPool.clear();
    for (const auto& [draw, number] : draws) {
        _loadingPool.push_back(Locale::GetString(fmt::format("{}{}", LoadingText, number)));
    }
}

void StartScreenWindowUI::ShowProgress(float fraction) {
    LoadingProgress::Show(fraction, *View().ProgressLine, *View().Percentage);
}

void StartScreenWindowUI::SetButtonsInteractable(bool interactable) {
    for (Button* button : {View().SettingsButton, View().BeginButton, View().GoogleButton}) {
        button->SetInteractable(interactable);
    }
}

// The future uses `TakeClick` as its condition and is only made here; the caller has to run it.
Ref<IFuture> StartScreenWindowUI::WaitApprove() {
    return New<WaitConditionFuture>(Delegate<bool()>(this, &StartScreenWindowUI::TakeClick));
}

void StartScreenWindowUI::OnSettings() {
    // Placed under the current canvas rather than under this screen.
    GetUIManager().CreateUiObject(New<SettingsWindowUI>(),
                                  &CanvasHelper::GetCurrentCanvas().GetSceneObject());
}

void StartScreenWindowUI::OnGoogle() {
    // Needs no failure handler, as this screen blocks nothing while the sign-in runs.
    FutureUtil::Coroutine(AccountActions::BindGoogle())->Run();
}

} // namespace Saltwake::Game
