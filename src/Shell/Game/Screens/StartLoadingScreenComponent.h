#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Futures/SemaphoreFuture.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

class LoadingScreenWindowUI;
class StartScreenWindowUI;

/// The host of the start screen and the loading screen. Progress goes to the start screen while that is
/// shown, and else to the other. It lives in the scene "Splash" for the whole run.
class StartLoadingScreenComponent final : public Component {
public:
    StartLoadingScreenComponent();
    ~StartLoadingScreenComponent() override;

    /// Throws while "Splash" is not loaded.
    static StartLoadingScreenComponent& Instance();

    // Each is made, and thereby shown, on first use.
    StartScreenWindowUI& StartScreen();
    LoadingScreenWindowUI& LoadingScreen();

    /// Showing also resets it.
    void ShowStartScreen(bool isShow);
    bool IsStartScreenShown() const;
    /// A future, not yet run, that is done when the player has pressed the begin button.
    Ref<IFuture> WaitStartScreenClick();

    void SetLoadingModeToLoad(Ref<SemaphoreFuture> semaphore);
    void SetLoadingModeToDownload(Ref<SemaphoreFuture> semaphore);
    /// Ends the start screen's load, which brings up its buttons.
    void CompleteLoadingProgress();
    /// Reads the start screen's captions again.
    void UpdateState();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnRestart();
    void OnDownloadStart();
    void OnDownloadComplete();

    Weak<SceneObject> _startScreenObject;
    Weak<SceneObject> _loadingScreenObject;
    Ref<StartScreenWindowUI> _startScreen;
    Ref<LoadingScreenWindowUI> _loadingScreen;
};

} // namespace Saltwake::Game
