#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/Screens/LoadingProgress.h"
#include "Shell/Game/UI/UIObject.h"

namespace Saltwake::Game {

struct StartScreenWindowUIView : Component, IView {
    Weak<SceneObject> ProgressContainer;
    Weak<SceneObject> LoadingPanel;
    Weak<SceneObject> DownloadingPanel;
    Weak<Button> BeginButton;
    Weak<Button> SettingsButton;
    Weak<Button> GoogleButton;
    Weak<Text> Percentage;
    Weak<Text> UserName;
    Weak<Text> GameVersion;
    Weak<Text> LoadingText;
    Weak<Text> GoogleButtonText;
    Weak<Text> TapToBeginText;
    Weak<Image> ProgressLine;

    void Describe(Fields& fields) override;
};

/// What lies over the title picture: the version and the account, tips and a bar while the world is
/// prepared, and then the buttons. It outlives restarts.
class StartScreenWindowUI final : public UIObject<StartScreenWindowUIView> {
public:
    /// The tips are the texts of this prefix followed by 1 to TipCount.
    static constexpr std::string_view LoadingText = "Loading_Text_";
    static constexpr int TipCount = 20;
    // The keys of the two captions.
    static constexpr std::string_view TapToBegin = "Text_TapToBegin";
    static constexpr std::string_view SignWithGoogle = "Text_SignWithGoogle";
    /// Seconds from one tip to the next.
    static constexpr float Period = 2;
    /// Seconds of one sweep of the bar during a load.
    static constexpr float ProgressPeriod = 3.5f;
    // What the bar shows: nothing, the downloads that have started, or a sweep while the world loads.
    static constexpr std::string_view NoneMode = "none";
    static constexpr std::string_view DownloadMode = "download";
    static constexpr std::string_view LoadMode = "load";

    void SetInitialState();
    /// Reads the captions in the current language.
    void UpdateState();

    /// The bar sweeps again and again, however far the work is.
    void SetLoadingModeToLoad(Ref<SemaphoreFuture> semaphore);
    /// Brings up the buttons.
    void CompleteLoadingProgress();
    void SetLoadingModeToDownload(Ref<SemaphoreFuture> semaphore);
    void CompleteDownloadingProgress();

    /// A future, not yet run, that takes one press of the begin button, even an earlier one.
    Ref<IFuture> WaitApprove();

private:
    void OnInitialize() override;
    void OnDrop() override;

    void BeginMode(std::string_view mode, Ref<SemaphoreFuture> semaphore);
    void EndMode();
    void ShowMode(std::string_view mode);
    void UpdateUserName();
    void Update();
    void UpdateLoad(float deltaTime);
    void ShuffleTips();
    void ShowProgress(float fraction);
    void SetButtonsInteractable(bool interactable);

    void OnBegin() { _buttonClicked = true; }
    bool TakeClick() { return std::exchange(_buttonClicked, false); }
    void OnSettings();
    void OnGoogle();
    void OnRestart() { SetButtonsInteractable(false); }

    std::string_view _currentMode = NoneMode;
    LoadingProgress _progress;
    bool _buttonClicked = false;
    std::vector<std::string> _loadingPool;
    /// Tips shown so far in this load.
    size_t _index = 0;
    /// Seconds since the last tip, and into the bar's sweep.
    float _eta = 0;
    float _eta2 = 0;
};

} // namespace Saltwake::Game
