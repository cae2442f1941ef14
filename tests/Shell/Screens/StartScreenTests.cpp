/*
 * Tests the start and loading screens of one shared component: their tips, buttons and download
 * percentage. Each test picks a screen with ShowStartScreen before it sets a mode or completes the
 * load, and two of them do so again after RestartLoops.
 */
#include "Engine/UI/Image.h"
#include "Shell/Game/AuthMethods/AuthMethodConstants.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"
#include "tests/Shell/Screens/ScreensTest.h"

#include <set>

namespace Saltwake::Game {
namespace {

class StartScreen : public ScreensTest {
protected:
    /// Not yet run; each of its jobs takes a second.
    static Ref<SemaphoreFuture> Work(int jobs) {
        // One job runs at a time, so three jobs start at 0, 1 and 2 seconds.
        const auto work = New<SemaphoreFuture>(1);
        for (int job = 0; job < jobs; ++job) work->AddFuture(FutureUtil::Wait(1));
        return work;
    }

    StartLoadingScreenComponent& Host = StartLoadingScreenComponent::Instance();
};

TEST_F(StartScreen, ShowsEveryTipOnceBeforeItRepeats) {
    Host.ShowStartScreen(true);
    Host.SetLoadingModeToLoad(Work(0));
    const std::string first = TextOf("LoadingText");
    std::set<std::string> tips;
    for (int tip = 0; tip < 20; ++tip) {
        const std::string shown = TextOf("LoadingText");
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("Loading_Text")));
        // A set drops duplicates, so 20 entries after 20 changes mean that no tip came twice.
        tips.insert(shown);
        StepUntil([&] { return TextOf("LoadingText") != shown; }, 2.1f);
    }
    EXPECT_EQ(tips.size(), 20);
    EXPECT_EQ(TextOf("LoadingText"), first);
    EXPECT_NEAR(Part<Image>("Fill").FillAmount(), 0.47f, 0.1f) << "the twelfth sweep";
}

TEST_F(StartScreen, ItsButtonsComeAfterTheLoadAndARestartLocksThem) {
    Host.ShowStartScreen(true);
    EXPECT_FALSE(Shown("BeginButton"));
    Host.CompleteLoadingProgress();
    EXPECT_TRUE(Shown("GoogleButton"));
    Press("BeginButton");
    EXPECT_TRUE(Host.WaitStartScreenClick()->Run()->IsDone()) << "an early press is kept";

    // Kept as a reference, since Part finds active objects only and the screen is hidden when the
    // button is checked.
    const Button& begin = Part<Button>("BeginButton");
    GEvent::Call(GlobalEvents::Restart);
    RestartLoops();
    EXPECT_FALSE(Shown("StartScreen") || begin.IsInteractable());
    Host.ShowStartScreen(true);
    EXPECT_FALSE(Shown("GoogleButton")) << "after a restart it waits for the load as the others do";
    AuthMethodConstants::SetAuthMethod("google");
    Host.CompleteLoadingProgress();
    EXPECT_TRUE(begin.IsInteractable());
    EXPECT_FALSE(Shown("GoogleButton"));
    EXPECT_FALSE(Host.WaitStartScreenClick()->Run()->IsDone()) << "but only for one waiter";
}

TEST_F(StartScreen, BothScreensCountStartedDownloadsEvenAfterARestartOrOfNothing) {
    for (const bool onStartScreen : {true, false}) {
        Host.ShowStartScreen(onStartScreen);
        // No jobs would make the share 0 of 0; it has to show as complete.
        Host.SetLoadingModeToDownload(Work(0));
        Step();
        EXPECT_EQ(TextOf("Percentage"), "100%");

        RestartLoops();
        Host.ShowStartScreen(onStartScreen);
        const auto work = Work(3);
        Host.SetLoadingModeToDownload(work);
        work->Run();
        // By now one job has ended and the second is running. Counting started jobs gives 2 of 3,
        // cut to 66%; finished ones would give 33%.
        StepSeconds(1.5f);
        EXPECT_EQ(TextOf("Percentage"), "66%");
        EXPECT_EQ(Shown("LoadingScreen") == nullptr, onStartScreen);
    }
}

} // namespace
} // namespace Saltwake::Game
