/*
 * Plays through the window of a dungeon's doors, from a written save to the encounter behind a
 * door. EnterHall writes the save, starts the game and does by hand what the hall's section would
 * do, after which Open brings up the window over it. The tests then tap doors or move the clock,
 * and compare what the window shows with the vault's own state. Time decides most of it: the
 * vault's `ts` ends a period and resets the doors, and a map point's `cd` keeps a single door
 * shut.
 */
#include "Base/Clock.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/WorldDungeons/WorldDungeon.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Quests/DungeonEntranceWindowUI.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {
namespace {

/// The party stands in the vault's hall, here a section without content, in front of its doors.
class DungeonEntrancePlay : public GameTest {
protected:
    // Left empty so that the base's setup does not run: the tests need different saves, and
    // EnterHall starts the game once its save is written.
    void SetUp() override {}

    /// `dungeon` is the saved state of the vault, and `points` that of the map points.
    void EnterHall(std::string_view dungeon = "{}", std::string_view points = "{}") {
        // Registered just once, since an earlier test in the same process may have done so
        // already.
        if (!FindComponentType("TestSection")) RegisterComponent<TestSection>("TestSection");
        game.WriteContent("Scenes/WorldDungeon.scene.json",
                          R"({"+Hall": {"TestSection": {"Section": "WorldDungeon"}}})");
        // Both arguments are pasted into the save as they are, so they must be whole JSON objects.
        // The doubled braces are how fmt writes a single one.
        game.WriteSave(
            GameDriver::Aboard(
                fmt::format(
                    R"({{"current-map-point": {{"current": "map-points.vault", "prev": "map-points.ship"}},
                                "traveling": {{"x": 34.5, "y": 13.5}}, "world-dungeons": {{"vault": {}}},
                                "map-points": {}}})",
                    dungeon, points))
                .ToText());
        game.Start();
        game.Tap("BeginButton");
        game.WaitUntil("the hall", [] { return Scenes::IsLoaded("WorldDungeon"); });
        // The section can be found only once its scene is loaded, hence the wait above.
        Deref(Deref(Scenes::Find("WorldDungeon")).FindComponent<TestSection>()).SetInitialized(true);
        // What the hall's own section does once its level is ready.
        CanvasHelper::SetCurrentCanvas("WorldCanvas");
        TransitionManager::SetCurrentActive(SectionName::WorldDungeon);
        SplashComponent::Instance().RevealScreen(0, /*disableCanvas=*/true)->Run();
        game.WaitForSection(SectionName::WorldDungeon);
    }

    WorldDungeon& Vault() {
        return game.GetPlayer().GetChild<WorldDungeonCollection>(BlEntityId::WorldDungeons)["vault"];
    }
    std::string Here() { return Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(); }

    /// Leaves a picture of the window, and fails for each text that does not fit its place.
    void LookAt(std::string_view language, std::string_view state = "") {
        // The state comes before the language in the name: "Countdown_" and "ru" give
        // `Dungeon/Entrance_Countdown_ru`.
        game.ScreenshotOnEveryScreen(fmt::format("Dungeon/Entrance_{}{}", state, language));
        for (const Text* text : UISystem::Instance().FindOverflowingTexts())
            ADD_FAILURE() << language << ": " << text->GetSceneObject().Path() << " overflows";
    }

    void Open() {
        ASSERT_TRUE(World::WorldWindows::Open(World::UiWindowType::DungeonEntranceWindowUI, ""));
        // Opening is only the request, so wait until the window is really there before a test
        // looks at it or taps it.
        game.WaitFor("DungeonEntranceWindow");
        game.Wait(0.5f);
    }
};

TEST_F(DungeonEntrancePlay, ALockedDoorDoesNothingAndTheFirstLeadsIntoItsEncounter) {
    EnterHall();
    Open();
    LookAt("en");
    const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
    // The texts load over several frames, so the picture has to wait for them, or it could still
    // show the English ones.
    game.Await("the Russian texts", [&] { return russian->IsDone(); });
    game.Wait(0.3f);
    LookAt("ru");
    // The save has no `ts`, so no period is running and there is nothing to count down.
    EXPECT_FALSE(game.IsShown("Frame/Body/Timer"));
    EXPECT_TRUE(game.IsShown("Slot1/Art/Open"));
    EXPECT_FALSE(game.IsShown("Slot2/Art/Open"));
    EXPECT_FALSE(Deref(game.Find("Slot2/SlotButton").GetComponent<Button>()).IsInteractable())
        << "a closed door's button looks as dead as it is";

    // The driver lets a tap on a dead button through, so what counts is that the party stays at
    // the vault and the window stays open.
    game.Tap("Slot2/SlotButton");
    game.Wait(0.3f);
    EXPECT_EQ(Here(), "vault");
    EXPECT_TRUE(game.IsShown("DungeonEntranceWindow"));

    game.Tap("Slot1/SlotButton");
    game.WaitUntil("the encounter", [] { return Scenes::IsLoaded("Encounter"); });
    EXPECT_EQ(Here(), "vault1");
    EXPECT_FALSE(game.IsShown("DungeonEntranceWindow"));
    // Entering the first floor is what starts the period: `ts` was not in the save and is set now.
    EXPECT_NE(Vault().Ts(), 0);
}

/// A door leads in once: a second tap while the window goes, before the encounter's section takes over,
/// neither enters the floor again nor closes the window twice.
TEST_F(DungeonEntrancePlay, ASecondTapOfTheDoorWhileTheWindowGoesLeadsInOnce) {
    // Made before the game starts, so that errors from the launch onwards are caught too.
    LogCapture log;
    EnterHall();
    Open();
    // The point is looked up once, while the door can still be tapped. A second tap by name would
    // look for the button again and could be refused with the window on its way out.
    const UISystem::TapPoint door = UISystem::Instance().FindTapPoint(game.Find("Slot1/SlotButton"));
    ASSERT_TRUE(door.Point) << door.Problem;
    game.TapAt(*door.Point);
    game.TapAt(*door.Point);
    game.WaitUntil("the encounter", [] { return Scenes::IsLoaded("Encounter"); });
    // Gives a second entry or a second closing time to show up in the log.
    game.Wait(0.5f);
    EXPECT_EQ(Here(), "vault1");
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{});
}

TEST_F(DungeonEntrancePlay, APeriodThatRanOutWhileAwayResetsTheDoorsOnceTheWindowOpens) {
    EnterHall(R"({"ts": 1000})");
    // Time alone has not cleared the vault: it counts as expired but keeps its `ts` until the
    // window opens and resets it to 0.
    ASSERT_TRUE(Vault().CheckDungeonExpired());
    Open();
    EXPECT_FALSE(game.IsShown("Frame/Body/Timer"));
    EXPECT_EQ(Vault().Ts(), 0);
}

TEST_F(DungeonEntrancePlay, APeriodThatEndsWhileTheWindowIsOpenResetsTheDoorsOnce) {
    // The game's clock starts where the virtual clock does.
    const int64_t ts = VirtualClock::DefaultStartMs + 3600 * 1000;
    // Slot 1 already has its encounter's map point, so there is something for the reset to clear.
    EnterHall(fmt::format(R"({{"ts": {}, "slots": {{"1": {{"mp": "map-points.vault1"}}}}}})", ts));
    ASSERT_TRUE(Vault().DungeonSlots()["1"].IsCreated());
    Open();
    EXPECT_TRUE(game.IsShown("Frame/Body/Timer"));
    EXPECT_EQ(Deref(game.Find("Slot1/Progress").GetComponent<Text>()).GetText(), "50%");
    LookAt("en", "Countdown_");
    const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
    game.Await("the Russian texts", [&] { return russian->IsDone(); });
    game.Wait(0.3f);
    LookAt("ru", "Countdown_");
    // Makes sure the pictures have not used up the hour, so that the reset below comes from the
    // skip.
    ASSERT_LT(game.GetPlayer().UtcNow(), ts);
    // Two hours go well past an end that was set one hour after the clock's start.
    game.SkipAhead(std::chrono::hours(2));
    // The window stays open throughout, so it needs a few frames to notice the new time and reset
    // the doors by itself.
    game.Wait(0.2f);
    EXPECT_GT(game.GetPlayer().UtcNow(), ts);
    EXPECT_FALSE(game.IsShown("Frame/Body/Timer"));
    EXPECT_EQ(Vault().Ts(), 0);
    EXPECT_FALSE(Vault().DungeonSlots()["1"].IsCreated());
}

TEST_F(DungeonEntrancePlay, ADoorWhoseEncounterRestsAfterAVictoryStaysShutUntilItHasRested) {
    const int64_t rested = VirtualClock::DefaultStartMs + 3600 * 1000;
    // The slot names its encounter, and that encounter's map point carries in `cd` the moment its
    // rest ends, one hour after the clock's start.
    EnterHall(R"({"slots": {"1": {"com": true, "mp": "map-points.vault1"}}})",
              fmt::format(R"({{"vault1": {{"x": 34.5, "y": 13.5, "cd": {}}}}})", rested));
    Open();
    EXPECT_FALSE(Deref(game.Find("Slot1/SlotButton").GetComponent<Button>()).IsInteractable());
    EXPECT_TRUE(game.IsShown("Slot1/RestNote")) << "the door says why it stays shut";
    EXPECT_FALSE(game.IsShown("Slot2/RestNote"));
    // The floor counts as half explored, as every floor whose encounter was drawn does, so the note says
    // nothing that the figure below it would deny.
    EXPECT_EQ(Deref(game.Find("Slot1/Progress").GetComponent<Text>()).GetText(), "50%");
    EXPECT_EQ(Deref(game.Find("Slot1/RestNote/Label").GetComponent<Text>()).GetText(),
              Locale::GetString("Dungeon_Resting"));
    LookAt("en", "Resting_");
    const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
    game.Await("the Russian texts", [&] { return russian->IsDone(); });
    game.Wait(0.3f);
    LookAt("ru", "Resting_");
    // A tap on it neither fails nor leaves: the point would refuse the entry.
    game.Tap("Slot1/SlotButton");
    game.Wait(0.3f);
    EXPECT_EQ(Here(), "vault");
    EXPECT_TRUE(game.IsShown("DungeonEntranceWindow"));
    game.Tap("DungeonEntranceWindow/CloseButton");
    // Open waits for a window of this name, so the old one must be gone first, or it could be
    // taken for the new one.
    game.WaitUntil("the window to close",
                   [] { return !UIManager::Instance().CheckWindowExists<World::DungeonEntranceWindowUI>(); });

    game.SkipAhead(std::chrono::hours(2));
    // The rest ended an hour ago by now, and the window opened afresh shows the door as usable.
    Open();
    EXPECT_TRUE(Deref(game.Find("Slot1/SlotButton").GetComponent<Button>()).IsInteractable());
    game.Tap("Slot1/SlotButton");
    game.WaitUntil("the encounter", [] { return Scenes::IsLoaded("Encounter"); });
    EXPECT_EQ(Here(), "vault1");
}

} // namespace
} // namespace Saltwake::Play
