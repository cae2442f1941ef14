#pragma once

#include "App/Game.Start/Library.h"
#include "Shell/Game/Sections/SectionBase.h"

namespace Saltwake::StartScene {

/// Leads from the boot splash to the game: the start screen, the introductory comic, the world's loading, the
/// player's tap, and the hand-over to the section of the current map point. Every restart runs it again.
class StartSection final : public SectionBase {
public:
    static constexpr const char* Content = "Scenes/StartContent";
    static constexpr const char* SpecialCamera = "SpecialCamera";

    /// Switches the camera that shows the boot splash.
    static void ActivateSpecialCamera(bool active);

    SectionName Name() const override { return SectionName::Start; }
    void Suspend() override {}
    void Resume() override {}

    void Describe(Fields& fields) override;

private:
    void OnSectionStart() override;
    Routine UnInit() override;

    Routine GameStart();
    Routine DownloadStartResources();
    void PlayComic();
    void OnComicShown();
    void OnComicFinished();
    Routine OnFinish();
    Routine PrepareWorld();

    /// Empty for no comic.
    std::string _comixAddressable;
    /// Up to the comic, and then again from its end.
    Ref<IFuture> _startFuture;
    Ref<IFuture> _downloadCoroutine;
    /// From the comic's start to its end; the start screen is out of sight once it is on the screen.
    bool _isComicPlaying = false;
};

} // namespace Saltwake::StartScene
