/*
 * Shows the unlocked comics of one volume as cards, plays a comic once its card has been held long
 * enough, and handles downloads and rewards. The window chooses the volume, creates the cards and
 * listens to their signals; a card times the hold, loads the sequence and reports its start and
 * finish. Pointer events a card receives are also passed through the window to the scroll view.
 * Changing volume or finishing a download closes the cards and builds new ones, so nothing lasting
 * may be stored in a card.
 */
#include "World/Game.World/UI/Character/ComicsWindowUI.h"

#include "Base/Errors.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/ScrollView.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/Futures/SemaphoreFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Services/Communication/Commands/ComicsCommands.h"
#include "Shell/Game/Services/ResourcesDownloaderService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/ComicsViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"

#include <algorithm>

namespace Saltwake::World {

void ComicsCardUIView::Describe(Fields& fields) {
    fields.Required("DownloadLabel", DownloadLabel);
    fields.Required("Notification", Notification);
    fields.Required("ItemsContainer", ItemsContainer);
    fields.Required("Reward", Reward);
    fields.Required("CardEffect", CardEffect);
    fields.Required("RewardEffect", RewardEffect);
    fields.Required("Button", Button);
    fields.Required("Trigger", Trigger);
    fields.Required("ChapterText", ChapterText);
    fields.Required("ActText", ActText);
    fields.Required("ButtonProgress", ButtonProgress);
    fields.Required("Icon", Icon);
    // Both sounds may be absent, which is why OnButtonDown and OnUpdate test them before playing.
    // PressedTime is a divisor in OnUpdate: at zero with a positive DelayTime the fill would stay
    // at 0 and a hold would never complete.
    fields.Optional("ProgressStartSound", ProgressStartSound, Meaning::Address);
    fields.Optional("ProgressFinishSound", ProgressFinishSound, Meaning::Address);
    fields.Optional("PressedTime", PressedTime);
    fields.Optional("DelayTime", DelayTime);
    fields.Optional("MaxDistanceSqr", MaxDistanceSqr);
}

void ComicsWindowUIView::Describe(Fields& fields) {
    fields.Required("ComicsCardsContainer", ComicsCardsContainer);
    fields.Required("DownloadNotification", DownloadNotification);
    fields.Required("Volume1Notification", Volume1Notification);
    fields.Required("Volume2Notification", Volume2Notification);
    fields.Required("Volume3Notification", Volume3Notification);
    fields.Required("CardsScrollRect", CardsScrollRect);
    fields.Required("DownloadButtonNotification", DownloadButtonNotification);
    fields.Required("ComingSoon", ComingSoon);
    fields.Required("CloseButton", CloseButton);
    fields.Required("DownloadButton", DownloadButton);
    fields.Required("TakeAllRewardButton", TakeAllRewardButton);
    fields.Required("DownloadProgressButton", DownloadProgressButton);
    fields.Required("DownloadProgressButtonText", DownloadProgressButtonText);
    fields.Required("Volume1Button", Volume1Button);
    fields.Required("Volume2Button", Volume2Button);
    fields.Required("Volume3Button", Volume3Button);
    fields.Required("ThreeDotsButton", ThreeDotsButton);
    fields.Required("Volume1ButtonTrigger", Volume1ButtonTrigger);
    fields.Required("Volume2ButtonTrigger", Volume2ButtonTrigger);
    fields.Required("Volume3ButtonTrigger", Volume3ButtonTrigger);
    fields.Required("ThreeDotsTrigger", ThreeDotsTrigger);
    fields.Required("VolumeNumber", VolumeNumber);
}

// ---- a card

ComicsCardUI::ComicsCardUI(Comics& comic, const ComicsViewDescription& view, Ref<SpriteAtlas> atlas)
    : _comics(&comic), _viewDescription(&view), _atlas(std::move(atlas)) {}

void ComicsCardUI::OnInitialize() {
    UIObject::OnInitialize();
    View().ItemsContainer->GetSceneObject().DestroyChildren();
    SceneObject& self = GetSceneObject();
    AudioSource* source = self.GetComponent<AudioSource>();
    // An AudioSource already on the object is reused and one is added only if there is none. The
    // card keeps this source so that OnButtonUp can stop the sound OnButtonDown started.
    if (!source) source = &self.AddComponent<AudioSource>();
    _oneShotAudioSource = &AudioMixerGroups::SetSFX(*source);
    Observe(*_comics, _comics->Categories().TakeReward, &ComicsCardUI::OnTakeReward);
    // The text is given as a function rather than a finished string, so the localized part is
    // looked up whenever the function runs. The number is captured by value, which leaves the
    // function independent of the card's lifetime.
    View().ChapterText->SetComposed([value = std::to_string(_viewDescription->Chapter)] {
        return Locale::GetString("Comics_Chapter") + value;
    });
    View().ActText->SetComposed(
        [value = std::to_string(_viewDescription->Act)] { return Locale::GetString("Comics_Act") + value; });
    View().ButtonProgress->SetFillAmount(0);
    View().Icon->SetSprite(SharedIcons::Find(*_atlas, _viewDescription->Icon));
    PointerTrigger& trigger = *View().Trigger;
    Listen(&trigger, &PointerTrigger::Down, {this, &ComicsCardUI::OnButtonDown});
    Listen(&trigger, &PointerTrigger::Up, {this, &ComicsCardUI::OnButtonUp});
    Listen(&trigger, &PointerTrigger::Scrolled, {this, &ComicsCardUI::OnScroll});
    Listen(&trigger, &PointerTrigger::DragBegan, {this, &ComicsCardUI::OnBeginDrag});
    Listen(&trigger, &PointerTrigger::Dragged, {this, &ComicsCardUI::OnDrag});
    Listen(&trigger, &PointerTrigger::DragEnded, {this, &ComicsCardUI::OnEndDrag});
    UpdateDownloadStatus();
    LoopOn(Loops::Update, {this, &ComicsCardUI::OnUpdate});
    Play();
}

void ComicsCardUI::OnDrop() {
    // The signals are emptied before the base teardown, so a closing card no longer calls into the
    // window.
    ComicsStarted.Clear();
    ComicsFinished.Clear();
    ComicsNotDownloaded.Clear();
    ButtonScrolled.Clear();
    ButtonBeginDragged.Clear();
    ButtonDragged.Clear();
    ButtonEndDragged.Clear();
    // The listener on this query captures the card and writes to its view, so a query still
    // running must be cancelled before the card goes away.
    if (_checkDownloadStatusFuture && !_checkDownloadStatusFuture->HasEnded())
        _checkDownloadStatusFuture->Cancel();
    UIObject::OnDrop();
}

// Reached through the observation of the comic's TakeReward category, so the mark goes out without
// the window having to find the card, also when many rewards are taken at once.
void ComicsCardUI::OnTakeReward() {
    View().Notification->SetActive(false);
}

// Asks for the download state and stores the answer later, when the query completes. A result
// below 1 means nothing is left to fetch: 0 hides the label and lets StartComics play, while 2048
// shows the label and blocks it. The listener is added before Run so that a query that ends at
// once is not missed.
void ComicsCardUI::UpdateDownloadStatus() {
    auto question = AssetManager::IsDownloaded(_viewDescription->Comics);
    _checkDownloadStatusFuture = question;
    question->AddListener(FutureCompletionState::Done, [this, question](IFuture&) {
        _isDownloaded = question->Result() < 1;
        View().DownloadLabel->SetActive(!_isDownloaded);
    });
    question->Run();
}

void ComicsCardUI::OnButtonDown(const PointerEvent& event) {
    // Only the start of the hold is recorded here; OnUpdate does the timing. The elapsed time
    // needs no reset, because both ways a hold ends, OnButtonUp and completion in OnUpdate, set it
    // back to zero.
    _buttonPressed = true;
    _buttonStartPosition = event.Position;
    if (View().ProgressStartSound && _oneShotAudioSource)
        _oneShotAudioSource->PlayOneShot(View().ProgressStartSound);
}

// Serves both as the release handler and as the cancel path of OnDrag. Effect and sound are
// stopped only while a hold is running, so releasing the pointer after a completed hold just
// resets values that are already zero.
void ComicsCardUI::OnButtonUp(const PointerEvent&) {
    if (_buttonPressed) {
        View().CardEffect->SetActive(false);
        if (_oneShotAudioSource) _oneShotAudioSource->Stop();
    }
    _buttonPressed = false;
    _fill = 0;
    View().ButtonProgress->SetFillAmount(0);
    _buttonPressedElapsed = 0;
}

void ComicsCardUI::OnDrag(const PointerEvent& event) {
    // The event is passed on before the distance check, so the list keeps scrolling whether or not
    // the hold survives.
    ButtonDragged(event);
    const Vector2 moved = event.Position - _buttonStartPosition;
    // Compares squared lengths, which avoids a square root. With MaxDistanceSqr at 100, a move of
    // (6, 8) gives exactly 100 and keeps the hold, while (8, 8) gives 128 and cancels it.
    if (moved.x * moved.x + moved.y * moved.y > View().MaxDistanceSqr) OnButtonUp(event);
}

void ComicsCardUI::OnScroll(const PointerEvent& event) {
    ButtonScrolled(event);
}

void ComicsCardUI::OnBeginDrag(const PointerEvent& event) {
    ButtonBeginDragged(event);
}

void ComicsCardUI::OnEndDrag(const PointerEvent& event) {
    ButtonEndDragged(event);
}

void ComicsCardUI::OnUpdate() {
    if (!View().Button->IsInteractable() || !_buttonPressed) return;
    _buttonPressedElapsed += LTime::DeltaTime();
    // Until the delay has passed nothing is shown, so a short tap or the start of a scroll does
    // not flash the effect.
    if (_buttonPressedElapsed < View().DelayTime) return;
    View().CardEffect->SetActive(true);
    // As the hold has always been measured: the delay is scaled by the hold's length before it is taken off.
    _fill = std::clamp(_buttonPressedElapsed - View().DelayTime / View().PressedTime, 0.f, 1.f);
    // With DelayTime 0.5 and PressedTime 2, the amount taken off is 0.25: the bar first appears at
    // about 0.25, when 0.5 has elapsed, and is full at 1.25.
    View().ButtonProgress->SetFillAmount(_fill);
    // The small tolerance stands in for an exact comparison of floats with 1. The clamp above
    // keeps the difference from going negative.
    if (1 - _fill >= 0.000001f) return;
    View().CardEffect->SetActive(false);
    // Played from the shared pool, not from the card's own source, which is the one OnButtonUp
    // stops.
    if (View().ProgressFinishSound) AudioSourcePool::Instance().Play(View().ProgressFinishSound, 1, 0);
    // The hold is reset before the comic starts. Otherwise a pointer still held down would
    // complete again on the following frames and start the comic several times.
    _buttonPressed = false;
    _fill = 0;
    View().ButtonProgress->SetFillAmount(0);
    _buttonPressedElapsed = 0;
    FutureUtil::Coroutine(StartComics())->Run();
}

Routine ComicsCardUI::StartComics() {
    if (!_isDownloaded) {
        ComicsNotDownloaded();
        co_return;
    }
    const auto loader = New<SequenceLoader>(_viewDescription->Comics);
    // ComicsStarted is raised only after loading has finished, so the window, which hides itself
    // on that signal, stays visible while the sequence loads. ComicsFinished brings it back and
    // must therefore follow each ComicsStarted.
    co_yield loader->Load();
    ComicsStarted();
    co_yield loader->WaitFinish();
    ComicsFinished();
}

// ---- the window

Engine::Button& ComicsWindowUI::TabOf(int volume) const {
    // Valid volumes are 1 to 3. ShowVolume calls this first, so a wrong number throws before
    // anything on screen has changed.
    switch (volume) {
    case 1: return *View().Volume1Button;
    case 2: return *View().Volume2Button;
    case 3: return *View().Volume3Button;
    default: throw InvalidOperationError(fmt::format("Wrong volume number ({})", volume));
    }
}

void ComicsWindowUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    // Paired with the call in OnDrop that turns the common UI back on.
    UIActivityController::ActivateCommonUI(false);
    View().ComicsCardsContainer->GetSceneObject().DestroyChildren();
    OnClick(View().CloseButton, {this, &ComicsWindowUI::OnCloseButtonClick});
    OnClick(View().DownloadButton, {this, &ComicsWindowUI::OnDownloadButtonClick});
    OnClick(View().TakeAllRewardButton, {this, &ComicsWindowUI::OnTakeAllRewardButtonClick});
    Listen(View().Volume1ButtonTrigger, &PointerTrigger::Clicked,
           {this, &ComicsWindowUI::OnVolume1ButtonClick});
    Listen(View().Volume2ButtonTrigger, &PointerTrigger::Clicked,
           {this, &ComicsWindowUI::OnVolume2ButtonClick});
    Listen(View().Volume3ButtonTrigger, &PointerTrigger::Clicked,
           {this, &ComicsWindowUI::OnVolume3ButtonClick});
    Listen(View().ThreeDotsTrigger, &PointerTrigger::Clicked, {this, &ComicsWindowUI::OnThreeDotsClick});

    _atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);
    _comicsCollection = &GlobalState::Context()->GetChild<ComicsCollection>(BlEntityId::Comics);
    // The loop finds the highest volume that exists and the highest one with an unlocked comic,
    // starting from 1 so that a player with nothing unlocked still gets the first volume. An empty
    // collection leaves _maxVolume at 0, and the minimum below then yields volume 0, for which the
    // switch has no case.
    _maxVolume = 0;
    _currentVolume = 1;
    bool untaken = false;
    for (Comics& comic : _comicsCollection->GetSortedCollection()) {
        const auto& view = ViewBag::Get<ComicsViewDescription>(comic.Description());
        _comicsViews[&comic] = &view;
        _maxVolume = std::max(_maxVolume, view.Volume);
        if (comic.Description().Requirement->Check()) {
            _currentVolume = std::max(_currentVolume, view.Volume);
            // Locked comics do not count, so the take-all button is enabled only if
            // OnTakeAllRewardButtonClick has something to collect.
            if (!comic.IsTaken()) untaken = true;
        }
    }
    const bool someLocked = std::ranges::any_of(_comicsViews, [this](const auto& entry) {
        return entry.second->Volume == _currentVolume && !entry.first->Description().Requirement->Check();
    });
    // A volume with nothing locked moves the player on to the next one, up to the last. With three
    // volumes and volume 2 partly unlocked, 2 stays; once all of volume 2 is unlocked, min(3, 2 +
    // 1) opens volume 3, even if its comics are still locked.
    if (!someLocked) _currentVolume = std::min(_maxVolume, _currentVolume + 1);

    View().TakeAllRewardButton->SetInteractable(untaken);
    // Tabs past the reached volume are hidden: at volume 2 the second tab shows and the third does
    // not. This must use the value computed above, because _currentVolume later follows whichever
    // tab is open.
    View().Volume2Button->GetSceneObject().SetActive(_currentVolume > 1);
    View().Volume3Button->GetSceneObject().SetActive(_currentVolume > 2);
    View().VolumeNumber->SetComposed([value = StringUtil::FromArabicToRoman(_currentVolume)] {
        return Locale::GetString("Comics_Volume") + value;
    });
    // The first volume is opened by a simulated click, so it takes the same path through
    // ShowVolume as a real one. The trigger listeners above must already be attached, or no cards
    // would be built.
    switch (_currentVolume) {
    case 1: View().Volume1ButtonTrigger->Click(); break;
    case 2: View().Volume2ButtonTrigger->Click(); break;
    case 3: View().Volume3ButtonTrigger->Click(); break;
    default: throw InvalidOperationError(fmt::format("Wrong volume number ({})", _currentVolume));
    }
    LoopOn(Loops::Update, {this, &ComicsWindowUI::OnUpdate});
}

void ComicsWindowUI::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    CanvasUIObject::OnDrop();
}

// Resets all four tabs first, so exactly one ends up selected. That one is also made
// non-interactable, which the click handlers read as "already open".
void ComicsWindowUI::SelectTab(Engine::Button& tab) {
    for (Engine::Button* each : {View().Volume1Button.Get(), View().Volume2Button.Get(),
                                 View().Volume3Button.Get(), View().ThreeDotsButton.Get()}) {
        each->SetSelected(false);
        each->SetInteractable(true);
    }
    tab.SetSelected(true);
    tab.SetInteractable(false);
}

void ComicsWindowUI::OnVolume1ButtonClick(const PointerEvent&) {
    ShowVolume(1);
}

void ComicsWindowUI::OnVolume2ButtonClick(const PointerEvent&) {
    ShowVolume(2);
}

void ComicsWindowUI::OnVolume3ButtonClick(const PointerEvent&) {
    ShowVolume(3);
}

void ComicsWindowUI::ShowVolume(int volume) {
    Engine::Button& tab = TabOf(volume);
    // Clicks arrive from the PointerTrigger, not from the button, so the button's state has to be
    // checked here. A second click on the open tab ends at this line and the cards are not
    // rebuilt.
    if (!tab.IsInteractable()) return;
    View().ComicsCardsContainer->GetSceneObject().SetActive(true);
    View().ComingSoon->SetActive(false);
    SelectTab(tab);
    // Must be set before UpdateComicsCards, which filters by it. UpdateButtons comes last because
    // it asks about the cards just built.
    _currentVolume = volume;
    View().VolumeNumber->SetComposed([value = StringUtil::FromArabicToRoman(volume)] {
        return Locale::GetString("Comics_Volume") + value;
    });
    UpdateComicsCards();
    UpdateButtons();
}

void ComicsWindowUI::OnThreeDotsClick(const PointerEvent&) {
    if (!View().ThreeDotsButton->IsInteractable()) return;
    // Swaps the card list for the placeholder without closing the cards or changing
    // _currentVolume. ShowVolume undoes the swap, and since SelectTab has enabled the volume tabs
    // again, the previous volume can be reopened.
    View().ComicsCardsContainer->GetSceneObject().SetActive(false);
    View().ComingSoon->SetActive(true);
    SelectTab(*View().ThreeDotsButton);
    View().VolumeNumber->SetKey("Text_ToBeContinued");
}

void ComicsWindowUI::UpdateComicsCards() {
    // Old cards are closed through the UI manager before the list is cleared; clearing alone would
    // drop the handles needed to close them.
    for (const Ref<ComicsCardUI>& card : _comicsCardUis) GetUIManager().CloseUiObject(card.Get());
    if (_endCardComicsUI) GetUIManager().CloseUiObject(_endCardComicsUI.Get());
    _endCardComicsUI = nullptr;
    _comicsCardUis.clear();

    // Holds every comic of the volume, locked ones included, because its size is compared with the
    // unlocked ones at the end.
    std::vector<std::pair<Comics*, const ComicsViewDescription*>> entries;
    for (const auto& [comic, view] : _comicsViews)
        if (view->Volume == _currentVolume) entries.emplace_back(comic, view);
    std::vector<std::pair<Comics*, const ComicsViewDescription*>> shown;
    for (const auto& entry : entries)
        if (entry.first->Description().Requirement->Check()) shown.push_back(entry);
    // All entries share one volume here, so chapter and then act decide: chapter 1 act 2 comes
    // before chapter 2 act 1. Equal keys keep the order of the map.
    std::ranges::stable_sort(shown, [](const auto& a, const auto& b) {
        return std::tuple(a.second->Volume, a.second->Chapter, a.second->Act) <
               std::tuple(b.second->Volume, b.second->Chapter, b.second->Act);
    });
    for (const auto& [comic, view] : shown) {
        auto card = GetUIManager().CreateUiObject(New<ComicsCardUI>(*comic, *view, _atlas),
                                                  View().ComicsCardsContainer, this);
        _comicsCardUis.push_back(card);
        // The window hides itself while the comic plays and shows itself again on ComicsFinished.
        Listen(card, &ComicsCardUI::ComicsStarted, [this] {
            SetActive(false);
            View().DownloadNotification->SetActive(false);
        });
        Listen(card, &ComicsCardUI::ComicsFinished, [this] { SetActive(true); });
        Listen(card, &ComicsCardUI::ComicsNotDownloaded, [] {});
        Listen(card, &ComicsCardUI::ButtonScrolled, {this, &ComicsWindowUI::OnButtonScroll});
        Listen(card, &ComicsCardUI::ButtonBeginDragged, {this, &ComicsWindowUI::OnButtonBeginDrag});
        Listen(card, &ComicsCardUI::ButtonDragged, {this, &ComicsWindowUI::OnButtonDrag});
        Listen(card, &ComicsCardUI::ButtonEndDragged, {this, &ComicsWindowUI::OnButtonEndDrag});
    }
    // The closing card appears if the volume still has locked comics or is the last one. With 3 of
    // 5 unlocked there are three cards and the closing card; a fully unlocked earlier volume gets
    // none.
    if (shown.size() < entries.size() || _currentVolume == _maxVolume)
        _endCardComicsUI =
            GetUIManager().CreateUiObject(New<EndCardComicsUI>(), View().ComicsCardsContainer, this);
}

// This and the next three handlers hand the card's pointer events to the scroll view, so a drag
// that begins on a card can still move the list. All phases are needed, since a drag without its
// begin or end would be incomplete.
void ComicsWindowUI::OnButtonScroll(const PointerEvent& event) {
    View().CardsScrollRect->OnPointer(PointerEventKind::Scroll, event);
}

void ComicsWindowUI::OnButtonBeginDrag(const PointerEvent& event) {
    View().CardsScrollRect->OnPointer(PointerEventKind::BeginDrag, event);
}

void ComicsWindowUI::OnButtonDrag(const PointerEvent& event) {
    View().CardsScrollRect->OnPointer(PointerEventKind::Drag, event);
}

void ComicsWindowUI::OnButtonEndDrag(const PointerEvent& event) {
    View().CardsScrollRect->OnPointer(PointerEventKind::EndDrag, event);
}

// Asks for the remaining size of each card's comic and waits for all answers through one composite
// future. The listener keeps its own copy of the single futures to read their results: sizes of 0,
// 0 and 2048 light the notification, three zeros turn it off.
void ComicsWindowUI::UpdateButtons() {
    FutureList questions;
    std::vector<Ref<AsyncLoadingOperationFutureOf<int64_t>>> sizes;
    for (const Ref<ComicsCardUI>& card : _comicsCardUis) {
        auto size = AssetManager::IsDownloaded(card->ViewDescription().Comics);
        sizes.push_back(size);
        questions.push_back(size);
    }
    New<CompositeFuture>(questions)
        ->AddListener(FutureCompletionState::Done,
                      [this, sizes](IFuture&) {
                          const bool needed =
                              std::ranges::any_of(sizes, [](const auto& size) { return size->Result() > 0; });
                          View().DownloadButton->SetInteractable(true);
                          View().DownloadButtonNotification->SetActive(needed);
                      })
        ->Run();
}

void ComicsWindowUI::OnDownloadButtonClick() {
    View().DownloadButton->SetInteractable(false);
    View().DownloadButton->GetSceneObject().SetActive(false);
    View().DownloadButtonNotification->SetActive(false);
    View().DownloadProgressButton->GetSceneObject().SetActive(true);
    std::vector<std::string> assets;
    // Only comics with a card are requested, meaning the unlocked ones of the volume on display.
    for (const Ref<ComicsCardUI>& card : _comicsCardUis) assets.push_back(card->ViewDescription().Comics);
    // Remembered as the total for the percentage in OnUpdate, because the cards may change while
    // the download runs.
    _comicsToDownloadCount = static_cast<int>(assets.size());
    _downloadFuture = Locator::Resolve<ResourcesDownloaderService>()->DownloadSecondaryResources(assets);
    _downloadFuture->Run();
    // Pairs with the Pause in OnUpdate, which follows when the download has ended.
    Play();
}

void ComicsWindowUI::OnUpdate() {
    if (!_downloadFuture) return;
    const int left = _downloadFuture->FuturesCount();
    // FuturesCount is read as what is still to do: 4 comics with 1 left give 75, and 3 with 2 left
    // give 33, as the cast cuts the fraction. An empty request counts as 100, which avoids
    // dividing by zero. The cast to double is needed, since integer division would give 0 until
    // the end.
    const int percent = _comicsToDownloadCount == 0
                            ? 100
                            : static_cast<int>(static_cast<double>(_comicsToDownloadCount - left) /
                                               _comicsToDownloadCount * 100.0);
    View().DownloadProgressButtonText->SetText(std::to_string(percent) + "%");
    if (!_downloadFuture->HasEnded()) return;
    View().DownloadButton->GetSceneObject().SetActive(true);
    View().DownloadProgressButton->GetSceneObject().SetActive(false);
    Pause();
    // New cards ask for their download state again, which is how the download labels get updated.
    UpdateComicsCards();
}

void ComicsWindowUI::OnTakeAllRewardButtonClick() {
    // Disabled before the commands are sent, so a second press cannot collect again.
    View().TakeAllRewardButton->SetInteractable(false);
    std::vector<Ref<IReward>> rewards;
    for (Comics& comic : _comicsCollection->GetSortedCollection()) {
        // The same test as in OnInitialize: unlocked and not yet taken. It covers all volumes, not
        // only the one on display, and the rewards go into one overlay instead of one per comic.
        if (!comic.Description().Requirement->Check() || comic.IsTaken()) continue;
        ComicsTakeRewardsCommand::Create(comic);
        rewards.push_back(comic.Description().Reward);
    }
    GetUIManager().CreateUiObject(New<RewardOverlayUI>(rewards, false, true, false, false), RectTransform(),
                                  this);
}

void ComicsWindowUI::OnCloseButtonClick() {
    // The window stays open while a started download is not done; without any download it closes
    // at once.
    if (_downloadFuture && !_downloadFuture->IsDone()) return;
    GetUIManager().CloseWindow(this, true, false);
}

} // namespace Saltwake::World
