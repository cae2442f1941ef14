#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/Screens/LoadingProgress.h"
#include "Shell/Game/UI/UIObject.h"

namespace Saltwake::Game {

struct LoadingScreenWindowUIView : Component, IView {
    Weak<Image> ProgressLine;
    Weak<Text> Percentage;

    void Describe(Fields& fields) override;
};

/// A bar and a percentage over the whole screen, for work that begins while the start screen is hidden.
/// It outlives restarts.
class LoadingScreenWindowUI final : public UIObject<LoadingScreenWindowUIView> {
public:
    void SetLoadingModeToLoad(Ref<SemaphoreFuture> semaphore) { Follow(std::move(semaphore)); }
    void SetLoadingModeToDownload(Ref<SemaphoreFuture> semaphore) { Follow(std::move(semaphore)); }
    void CompleteProgress();

private:
    void OnInitialize() override;
    void Follow(Ref<SemaphoreFuture> semaphore);
    void Update() { ShowProgress(_progress.Fraction()); }
    void ShowProgress(float fraction);

    LoadingProgress _progress;
};

} // namespace Saltwake::Game
