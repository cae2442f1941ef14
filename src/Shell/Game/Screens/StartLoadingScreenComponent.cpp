/*
 * Creates the start and loading screens on demand, each on a scene object set in the scene, and
 * steers progress to the one in use. Download events from the resources service arrive through
 * GEvent; other code calls the public methods directly. Each progress call tests
 * `IsStartScreenShown()` anew, so a start screen shown or hidden halfway changes where the next
 * call goes. A restart hides both screens but keeps them for reuse.
 */
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/Fields.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Screens/LoadingScreenWindowUI.h"
#include "Shell/Game/Screens/StartScreenWindowUI.h"
#include "Shell/Game/Services/ResourcesDownloaderService.h"
#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::Game {
namespace {

// Weak, so this does not keep the component alive after its scene is gone.
ApplicationStatic<Weak<StartLoadingScreenComponent>> instance;

} // namespace

StartLoadingScreenComponent::StartLoadingScreenComponent() = default;
StartLoadingScreenComponent::~StartLoadingScreenComponent() = default;

StartLoadingScreenComponent& StartLoadingScreenComponent::Instance() {
    // One dereference reaches the stored pointer, the second the component.
    return **instance;
}

void StartLoadingScreenComponent::Describe(Fields& fields) {
    fields.Required("startScreenGO", _startScreenObject);
    fields.Required("loadingScreenGO", _loadingScreenObject);
}

void StartLoadingScreenComponent::OnCreate() {
    using Self = StartLoadingScreenComponent;
    *instance = this;
    // `OnDestroy` passes the same handlers and the same final `true` to take these off again; keep
    // the two lists in step.
    GEvent::Attach(GlobalEvents::Restart, {this, &Self::OnRestart}, nullptr, true);
    GEvent::Attach(ResourcesDownloaderService::RequiredDownloadStarted, {this, &Self::OnDownloadStart},
                   nullptr, true);
    GEvent::Attach(ResourcesDownloaderService::RequiredDownloadCompleted, {this, &Self::OnDownloadComplete},
                   nullptr, true);
}

void StartLoadingScreenComponent::OnDestroy() {
    using Self = StartLoadingScreenComponent;
    GEvent::Detach(GlobalEvents::Restart, {this, &Self::OnRestart}, true);
    GEvent::Detach(ResourcesDownloaderService::RequiredDownloadStarted, {this, &Self::OnDownloadStart}, true);
    GEvent::Detach(ResourcesDownloaderService::RequiredDownloadCompleted, {this, &Self::OnDownloadComplete},
                   true);
}

StartScreenWindowUI& StartLoadingScreenComponent::StartScreen() {
    // Made once and then kept, so later calls return the same screen even while it is hidden.
    if (!_startScreen) {
        _startScreen = UIManager::Instance().CreateUiObjectOn(New<StartScreenWindowUI>(), _startScreenObject);
    }
    return *_startScreen;
}

LoadingScreenWindowUI& StartLoadingScreenComponent::LoadingScreen() {
    if (!_loadingScreen) {
        _loadingScreen =
            UIManager::Instance().CreateUiObjectOn(New<LoadingScreenWindowUI>(), _loadingScreenObject);
    }
    return *_loadingScreen;
}

bool StartLoadingScreenComponent::IsStartScreenShown() const {
    // Tests the member rather than calling `StartScreen()`, which would make the screen just by
    // asking.
    return _startScreen && _startScreen->IsShowed();
}

void StartLoadingScreenComponent::ShowStartScreen(bool isShow) {
    if (!isShow) return UIManager::Instance().HideUiObject(&StartScreen());
    UIManager::Instance().ShowUiObject(&StartScreen());
    // Done after showing, so a screen reused after a restart drops its old progress and buttons.
    StartScreen().SetInitialState();
}

Ref<IFuture> StartLoadingScreenComponent::WaitStartScreenClick() {
    return StartScreen().WaitApprove();
}

void StartLoadingScreenComponent::SetLoadingModeToLoad(Ref<SemaphoreFuture> semaphore) {
    if (IsStartScreenShown()) StartScreen().SetLoadingModeToLoad(std::move(semaphore));
    else LoadingScreen().SetLoadingModeToLoad(std::move(semaphore));
}

void StartLoadingScreenComponent::SetLoadingModeToDownload(Ref<SemaphoreFuture> semaphore) {
    if (IsStartScreenShown()) StartScreen().SetLoadingModeToDownload(std::move(semaphore));
    else LoadingScreen().SetLoadingModeToDownload(std::move(semaphore));
}

void StartLoadingScreenComponent::CompleteLoadingProgress() {
    // Without a start screen on display this does nothing; the loading screen is ended by
    // `OnDownloadComplete`.
    if (IsStartScreenShown()) StartScreen().CompleteLoadingProgress();
}

void StartLoadingScreenComponent::UpdateState() {
    // One that does not exist yet reads them when it is made, and making it would show it.
    if (_startScreen) _startScreen->UpdateState();
}

void StartLoadingScreenComponent::OnRestart() {
    // The members are tested directly, since the accessors would make, and so show, a screen only
    // to hide it.
    if (_loadingScreen) UIManager::Instance().HideUiObject(_loadingScreen);
    if (_startScreen) UIManager::Instance().HideUiObject(_startScreen);
}

// Brings up the loading screen only if the start screen is not there to carry the progress. This
// comes before the mode is set, which then picks its target by the same test.
void StartLoadingScreenComponent::OnDownloadStart() {
    if (!IsStartScreenShown()) UIManager::Instance().ShowUiObject(&LoadingScreen());
    SetLoadingModeToDownload(Locator::Resolve<ResourcesDownloaderService>()->RequiredFuture());
}

void StartLoadingScreenComponent::OnDownloadComplete() {
    // The start screen stays up after a download, as its load and its buttons are still to come.
    if (IsStartScreenShown()) return StartScreen().CompleteDownloadingProgress();
    LoadingScreen().CompleteProgress();
    // Not null here: the call to `LoadingScreen()` above has made it if need be.
    UIManager::Instance().HideUiObject(_loadingScreen);
}

} // namespace Saltwake::Game
