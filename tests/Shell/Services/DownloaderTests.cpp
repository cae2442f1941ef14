/*
 * Tests which assets the downloader service fetches, in which order, and what the player sees
 * meanwhile. A fake content source records finished downloads and can run out of space or fail for
 * one address; labels in a list file tie each asset to game stages. Start writes the configuration
 * and that list, relaunches, and returns the service for a new player. Required downloads block
 * and are tried again after a message, while secondary ones run quietly when quests are completed.
 */
#include "Engine/UI/Text.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/AssetsManagement/ContentSource.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Futures/CheckNotDownloadedAssetsFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Screens/NotificationOverlayUI.h"
#include "Shell/Game/Screens/NotificationsComponent.h"
#include "Shell/Game/Services/ResourcesDownloaderService.h"
#include "tests/Shell/Services/ServicesTest.h"

namespace Saltwake::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RemoteContent final : ContentSource {
    Ref<OperationOf<int64_t>> GetDownloadSize(const std::string& address) override {
        const auto query = New<OperationOf<int64_t>>();
        // An asset already fetched has size 0, which is how a later pass knows to skip it; every
        // other one counts as 100.
        query->Begin(Operation::Timing::Soon,
                     [this, query, address] { query->Result = Contains(Fetched, address) ? 0 : 100; });
        return query;
    }

    Ref<Operation> Download(const std::string& address) override {
        const auto download = New<Operation>();
        download->Begin(Operation::Timing::NextFrame, [this, address] {
            // Thrown before the address is recorded, so Fetched lists successes only.
            if (address == Unreachable) throw Error("offline");
            Fetched.push_back(address);
        });
        return download;
    }

    int64_t FreeSpace() override { return Space; }

    std::vector<std::string> Fetched;
    std::string Unreachable;
    // With 0 a required download stops for lack of space; with -1 the same download goes through.
    int64_t Space = -1;
};

class Downloads : public ServicesTest {
protected:
    // Stage 3 comes first but its loading condition is of type "false", so the tests below find
    // stage 2 in force.
    static constexpr std::string_view Stages =
        R"([{"stage": "3", "requireLoading": {"type": "false"}, "noneLabelLoading": false}, {"stage": "2"}])";

    ResourcesDownloaderService& Start(std::string_view pathsType = "Remote",
                                      std::string_view stages = Stages) {
        Write("config.json", fmt::format(R"({{"Test": {{"AddressablePathsType": "{}"}}}})", pathsType));
        // Mixes the three kinds of line ending and has an empty line, all of which the reader must
        // cope with. An asset may carry several labels, as Rock does, or none, as Font does.
        Write("asset-labels.txt", "|Font\r\n-2|Logo\r-3|Never\n\n0,2|Rock\n2|Ship\n3|Town\n3|Vault\n");
        Relaunch();
        Config::Load("Test");
        AssetManager::SetContentSource(Remote);
        // Each pass of the required download writes "(" at its start and ")" at its end, so "()()"
        // means two finished passes.
        GEvent::Attach(ResourcesDownloaderService::RequiredDownloadStarted, [this] { Passes += "("; });
        GEvent::Attach(ResourcesDownloaderService::RequiredDownloadCompleted, [this] { Passes += ")"; });
        return Serve<ResourcesDownloaderService>(LoadPlayer(fmt::format(R"({{"game-stages": {}}})", stages)));
    }

    Ref<RemoteContent> Remote = New<RemoteContent>();
    std::string Passes;
};

TEST_F(Downloads, TheRequiredSetIsTheStageThenThoseBeforeItThenTheUnlabelled) {
    auto& service = Start();
    const auto check = service.CheckRequiredResources();
    Await(check);
    // Stage 2 gives Rock and Ship. The earlier stages follow downwards, Rock again from 0 and Logo
    // from -2, but not Never from -3. Font has no label and comes last. The list may repeat an
    // asset; the download below fetches Rock once.
    EXPECT_THAT(check->Result(), ElementsAre("Rock", "Ship", "Rock", "Logo", "Font"));

    const auto comics = service.DownloadSecondaryResources({"Comic"});
    Await(FutureUtil::Coroutine(service.DownloadRequiredMissingResources()));
    // With everything in place the second call raises no events, so Passes stays at one pair. The
    // required download has also cancelled the comics request that was started before it.
    Await(FutureUtil::Coroutine(service.DownloadRequiredMissingResources()));
    EXPECT_THAT(Remote->Fetched, ElementsAre("Rock", "Ship", "Logo", "Font"));
    EXPECT_EQ(Passes, "()");
    EXPECT_TRUE(comics->IsCancelled());
}

TEST_F(Downloads, AStageWithoutANumberHasNoStagesBeforeIt) {
    const auto check = Start("Remote", R"([{"stage": "intro"}])").CheckRequiredResources();
    Await(check);
    EXPECT_THAT(check->Result(), ElementsAre("Font"));
}

TEST_F(Downloads, AFailureIsShownAndThenTriedAgain) {
    auto& service = Start();
    Scenes::Load("Splash");
    LogCapture log;
    // Waits for the message, checks its text and presses OK, which starts the next pass.
    const auto dismiss = [this](MessageType message) {
        StepSeconds(1);
        auto& overlay =
            Deref(Deref(Scenes::FindObject("InfoOverlay")).GetComponent<NotificationOverlayUIView>());
        EXPECT_EQ(overlay.Text->GetText(), NotificationsComponent::GetText(message).Text);
        overlay.OkButton->Click();
    };

    Remote->Space = 0;
    const auto required = FutureUtil::Coroutine(service.DownloadRequiredMissingResources())->Run();
    StepUntil([this] { return Passes == "()"; });
    // The conditions for the next pass must be set before the message is dismissed.
    Remote->Space = -1;
    Remote->Unreachable = "Ship";
    dismiss(MessageType::NotEnoughSpace);
    StepUntil([this] { return Passes == "()()"; });
    // A required pass stops at its first failure: Logo and Font come after Ship and weren't tried.
    EXPECT_THAT(Remote->Fetched, ElementsAre("Rock"));
    EXPECT_FALSE(service.RequiredFuture());

    Remote->Unreachable.clear();
    dismiss(MessageType::DownloadError);
    Await(required);
    EXPECT_THAT(Remote->Fetched, ElementsAre("Rock", "Ship", "Logo", "Font"));
    EXPECT_EQ(Passes, "()()()");
    EXPECT_THAT(log.TakeErrors(), testing::Contains("AssetManager:NotEnoughSpace Rock").Times(1));
}

TEST_F(Downloads, OneBehindNoStartScreenShowsItsProgressOverEverythingUntilItEnds) {
    auto& service = Start();
    Scenes::Load("Splash");
    const auto required = FutureUtil::Coroutine(service.DownloadRequiredMissingResources())->Run();
    StepUntil([this] { return Passes == "("; });
    Step();
    const SceneObject* percentage = Scenes::FindObject("LoadingScreen/Bar/Percentage");
    ASSERT_TRUE(percentage);
    // The pattern takes 10% to 99%, so neither an empty nor a finished bar would pass.
    EXPECT_THAT(Deref(percentage->GetComponent<Text>()).GetText(), testing::MatchesRegex("[1-9][0-9]%"))
        << "some of the downloads have begun";

    Await(required);
    StepSeconds(1);
    EXPECT_FALSE(Scenes::FindObject("LoadingScreen"));
    EXPECT_FALSE(Scenes::FindObject("StartScreen"));
}

TEST_F(Downloads, CompletedQuestsFetchTheNextStageQuietly) {
    Start();
    LogCapture log;
    Remote->Unreachable = "Town";
    Quest("tutorialStep1").Complete();
    Quest("tutorialStep2").Complete();
    StepSeconds(1);
    // Here a failure doesn't stop the rest: Town fails, yet Vault arrives. The next completed
    // quest then fetches only what is still missing.
    EXPECT_THAT(Remote->Fetched, ElementsAre("Vault"));
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::EndsWith("address Town")).Times(1));

    Remote->Unreachable.clear();
    Quest("tutorialStep3").Complete();
    StepSeconds(1);
    EXPECT_THAT(Remote->Fetched, ElementsAre("Vault", "Town"));
    EXPECT_EQ(Passes, "");
}

TEST_F(Downloads, NothingIsFetchedByALocalBuildOrWithoutTheList) {
    Start("Local");
    Quest("tutorialStep1").Complete();
    // No list at all is allowed: both kinds of download must still finish, having done nothing.
    const auto unlisted = New<ResourcesDownloaderService>(GlobalState::GetPlayer(), std::nullopt);
    Await(FutureUtil::Coroutine(unlisted->DownloadRequiredMissingResources()));
    Await(unlisted->DownloadSecondaryResources({"Comic"}));
    StepSeconds(1);
    EXPECT_THAT(Remote->Fetched, IsEmpty());
}

} // namespace
} // namespace Saltwake::Game
