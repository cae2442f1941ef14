/*
 * Takes the game from launch to the start screen and on into play, with good, damaged and unusual
 * saves, content and settings. Most tests prepare files in the data folder or replace content
 * first, then start the game and compare the player model, the active sections, the log and the
 * files left on disk. The preparation has to come before the launch, since loading is what reads
 * it. One test runs the built program as a separate process to see its exit status.
 */
#include "App/Bootstrap/Bootstrap.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/HttpClient.h"
#include "Engine/Platform/Services.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Repository.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/Console/ConsoleHttpService.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/Settings/ClientSettingsService.h"
#include "tests/Play/Boot/BootTest.h"

namespace Saltwake::Play {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using ShippedGame = GameTest;

TEST_F(ShippedGame, ReachesTheStartScreenAndShowsItsPlayerOnTheConsole) {
    game.LaunchGame();
    game.Wait(2);
    game.Screenshot("Boot/Splash");
    game.WaitForStartScreen();
    game.Wait(1);
    game.Screenshot("Boot/StartScreen");

    const int port = Locator::Resolve<ConsoleHttpService>()->Port().value();
    const auto exchange = HttpClient::Send(HttpRequest::Get(fmt::format("http://127.0.0.1:{}/", port)));
    // The request runs while the game goes on, so the response may be read only after `IsDone`.
    game.Await("the console", [&] { return exchange->IsDone(); });
    EXPECT_EQ(Json::Parse(exchange->Response().Body)["heroes"], game.GetPlayer().Serialize()["heroes"]);
}

TEST_F(ShippedGame, TheProcessFailsOnASaveThatCannotBeLoaded) {
    const fs::path home = game.Folder().Path();
    const fs::path save = home / "saltwake/data.json";
    Files::Write(save, R"({"heroes": {"capt)");

    // The GL driver is unloaded before the end, and its tables would count as leaks.
    const std::string command =
        fmt::format("XDG_DATA_HOME='{0}' XDG_CACHE_HOME='{0}' SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "
                    "ASAN_OPTIONS=detect_leaks=0 timeout 60 '{1}' 2>'{0}/log'",
                    home.string(), (Application::BakedContentRoot().parent_path() / "bin/saltwake").string());
    // Both XDG folders point into the test's own folder, so the program finds the save written
    // above. Should it hang, `timeout` ends it after 60 seconds with status 124, which is not
    // `EXIT_FAILURE`, and the test fails instead of blocking.
    const int status = std::system(command.c_str());

    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
    EXPECT_THAT(Files::Read(home / "log"), HasSubstr(save.string() + "\" cannot be loaded"));
    EXPECT_EQ(Files::Read(save), R"({"heroes": {"capt)");
}

class Starting : public BootTest {
protected:
    std::string CurrentPoint() { return Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(); }
    // Looked up anew on each call, because a test may quit and start the game in between, and a
    // reference kept from before would belong to the earlier player.
    Traveling& Ship() { return game.GetPlayer().GetChild<Traveling>(BlEntityId::Traveling); }
};

TEST_F(Starting, ANewDeviceMakesAPrivateKeyOnceAndForgetsOlderLocalState) {
    const fs::path account = game.DataFolder() / "account.id";
    Files::Write(game.DataFolder() / "Map/Traveling/Paused", "");
    game.Start();
    const std::string key = GlobalState::ClientKey();
    // `MatchesRegex` has to match the whole string, so the key is exactly 44 characters long, with
    // no line end after it.
    EXPECT_THAT(key, testing::MatchesRegex("[A-Za-z0-9_-]{44}"));
    EXPECT_EQ(Files::Read(account), key);
    // Compared for equality, so any right for the group or for others fails the test.
    EXPECT_EQ(fs::status(account).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(SaveDataService::CheckKey("Map", "Traveling", "Paused"));

    SaveDataService::CreateKey("Map", "Traveling", "Paused");
    Rename("Maren");
    // `account.id` exists by now, so this start counts as a known device: the key is read back,
    // and the mark created above stays, where the first start cleared the same one.
    game.Start();
    EXPECT_EQ(GlobalState::ClientKey(), key);
    EXPECT_TRUE(SaveDataService::CheckKey("Map", "Traveling", "Paused"));
    EXPECT_EQ(PlayerName(), "Maren");
}

TEST_F(Starting, ASaveThatCannotBeLoadedIsNamedAndLeftAlone) {
    // In order: text cut off, valid JSON that is no object, an object with nothing in it, and a
    // complete player whose current map point does not exist.
    const std::string saves[] = {
        "{\"lts\": 1", "[1]", "{}",
        GameDriver::NewPlayer(R"({"current-map-point": {"current": "map-points.atlantis"}})").ToText()};
    const fs::path file = game.DataFolder() / "data.json";
    for (const std::string& save : saves) {
        SCOPED_TRACE(save);
        LogCapture log;
        game.WriteSave(save);
        game.LaunchGame();
        ExpectFailure();
        // `ElementsAre` with one matcher demands exactly one error, so a failure reported twice
        // fails too.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(file.string())));
        EXPECT_EQ(Files::Read(file), save);
    }
}

TEST_F(Starting, BrokenContentEndsTheGameWithItsName) {
    for (const std::string name : {"_Data/heroes.json", "Scenes/Splash.scene.json"}) {
        LogCapture log;
        game.WriteContent(name, "{");
        game.LaunchGame();
        ExpectFailure();
        // Two `stem` calls strip both endings: `Splash.scene.json` becomes `Splash.scene`, then
        // `Splash`. For `heroes.json` the second call changes nothing.
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(fs::path(name).stem().stem().string())));
    }
}

TEST_F(Starting, ABotGetsTheGameDataButNoPlayer) {
    game.Configure({{"Bot", true}, {"Auth", "http://127.0.0.1:1/"}});
    game.LaunchGame();
    // Nothing signals that a player will not come, so the test gives the game a fixed time before
    // it checks for the absence.
    game.Wait(5);
    EXPECT_TRUE(GlobalState::RawNodeRepositories().HasKey("heroes"));
    EXPECT_FALSE(GlobalState::Initialized());
    EXPECT_FALSE(GlobalState::Context());
}

TEST_F(Starting, TheTapLeadsToTheSectionOfTheMapPointOnceThatIsRepaired) {
    struct Case {
        const char* Patch;
        const char* Point;
    };
    // Each patch is laid over a played save, and `Point` is where the player must then stand. With
    // `tutorial` as the current point and `1` as `prev`, the player stays at `tutorial`; with the
    // captain's `h` at 0 as well, the start moves back to `1`.
    const Case cases[] = {
        {"{}", "ship"},
        {R"({"current-map-point": {"current": "map-points.1"}})", "1"},
        {R"({"current-map-point": {"current": "map-points.tutorial", "prev": "map-points.1"}})", "tutorial"},
        {R"({"current-map-point": {"current": "map-points.tutorial", "prev": "map-points.ship"},
             "current-encounter": {"ra": true}})",
         "ship"},
        {R"({"current-map-point": {"current": "map-points.tutorial", "prev": "map-points.1"},
             "traveling": {"x": 13.5, "y": 12.5}, "heroes": {"captain": {"h": 0}}})",
         "1"},
        // A retreat from an encounter with no point noted before it goes on from the ship.
        {R"({"current-map-point": {"current": "map-points.tutorial"}, "current-encounter": {"ra": true}})",
         "ship"},
        // The flag outlasts the encounter that was run from.
        {R"({"current-map-point": {"current": "map-points.1"}, "current-encounter": {"ra": true}})", "1"},
    };
    // Not a new player's state, whose first load equips the hero and leaves her alive.
    game.Start();
    const Json played = game.GetPlayer().Serialize();
    game.Quit();
    for (const auto& [patch, point] : cases) {
        SCOPED_TRACE(patch);
        Json save = Json::Parse(patch);
        // Fills in from `played` what the patch leaves out, while the patch's own values stay. The
        // patch `{}` therefore yields the played state itself, which is at `ship`.
        Repository::DictMerge(save, played, "the case");
        game.WriteSave(save.ToText());
        game.Start();
        EXPECT_EQ(CurrentPoint(), point);
        game.Begin();
        EXPECT_FALSE(Scenes::Find("Start") || Scenes::Find("StartContent"));
        EXPECT_EQ(ActiveSections::Sections().size(), 2u);
        // Ends this case's game before the next round writes its save.
        game.Quit();
    }
}

TEST_F(Starting, QuestsAreTrackedFromTheLoadOnAlthoughNoWorldHasStarted) {
    game.AsNewPlayer();
    game.Start();
    auto& quests = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers);
    // Completed without a `Begin`, so the tracking has to be listening from the load on for the
    // next step to be picked.
    quests["tutorialStep1"].Complete();
    EXPECT_EQ(Locator::Resolve<QuestTrackingService>()->GetTrackedQuest(), "tutorialStep2");
}

TEST_F(Starting, WithoutAWorldTheTapSaysSoAndTheStartScreenStaysUsable) {
    game.WriteContent("Scenes/World.scene.json", "{}");
    game.Start();
    LogCapture log;
    // The second tap shows that the button still works after the failure. `TakeErrors` empties the
    // log, so each round sees just its own error.
    for (int tap = 0; tap < 2; ++tap) {
        game.Tap("BeginButton");
        game.Wait(1);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The game cannot begin")));
    }
    game.Tap("SettingsButton");
    game.WaitFor("CloseButton");
}

TEST_F(Starting, TheVoyageGoesOnWhileTheGameIsAwayUnlessItWasPaused) {
    game.Start();
    // A voyage of two units along x, from 8.5 to 10.5, with y unchanged.
    Ship().Start(8.5f, 9.5f, 10.5f, 9.5f);
    SaveDataService::CreateKey("Map", "Traveling", "Paused");
    game.WriteSave(game.GetPlayer().Serialize().ToText());
    game.Quit();
    game.SkipAhead(std::chrono::hours(1));
    game.Start();
    // An hour passed while the game was closed, but the paused mark was set, so the ship is
    // exactly where it set out.
    EXPECT_EQ(Ship().PosX(), 8.5f);

    SaveDataService::DeleteKey("Map", "Traveling", "Paused");
    Application::Current().SetPaused(true);
    game.SkipAhead(std::chrono::hours(1));
    Application::Current().SetPaused(false);
    // This time the game keeps running and only the application is paused for the hour. With the
    // mark deleted, the ship has covered more than 1.5 of its 2 units.
    EXPECT_GT(Ship().PosX(), 10);
}

TEST_F(Starting, APauseSchedulesTheRemindersAnewOnlyWhileTheyAreOn) {
    // `Pending` tells three outcomes apart: 100 means untouched, a small number means cancelled
    // and then scheduled that many times, and more than 100 means scheduled without cancelling
    // first.
    struct Scheduler : NotificationScheduler {
        int Pending = 100;
        std::optional<int> Schedule(const LocalNotification&, const std::string&) override {
            return ++Pending;
        }
        void CancelAll() override { Pending = 0; }
    } scheduler;
    // Declared after `scheduler`, so it is destroyed first and the override never refers to a dead
    // object.
    const NotificationScheduler::Override replacement(scheduler);
    const auto pause = [] {
        Application::Current().SetPaused(true);
        Application::Current().SetPaused(false);
    };
    game.LaunchGame();
    // A pause while the game is still loading has to be survived; its effect on `Pending` is not
    // checked.
    pause();
    game.WaitForStartScreen();
    Locator::Resolve<ClientSettingsService>()->SetNotifications(NotificationStatus::SwitchedOff);
    // Set back to 100, so that only the next pause can change what is checked.
    scheduler.Pending = 100;
    pause();
    EXPECT_EQ(scheduler.Pending, 100);

    Locator::Resolve<ClientSettingsService>()->SetNotifications(NotificationStatus::On);
    pause();
    EXPECT_THAT(scheduler.Pending, testing::AllOf(testing::Ge(5), testing::Lt(100)));
}

TEST(PhoneResolution, IsThreeQuartersWithHalvesGoingToTheEvenSide) {
    EXPECT_EQ(PhoneResolution({2400, 1080}), Vector2Int(1800, 810));
    // Both sides fall on a half: 1082 × 0.75 = 811.5 goes up to 812, and 1078 × 0.75 = 808.5 goes
    // down to 808. Rounding halves up would give 809.
    EXPECT_EQ(PhoneResolution({1082, 1078}), Vector2Int(812, 808));
}

} // namespace
} // namespace Saltwake::Play
