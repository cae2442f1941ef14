/*
 * Plays the way in and out of a cave on an island's strand through the running game: a written
 * save sets the scene, taps and walking drive it, and the player's model is read to tell where the
 * party is. The first suite, run once per language, is refused at a resting cave. The grotto suite
 * shares a fixture whose helpers enter the cave, approve a retreat and check the return, and its
 * tests leave by victory, retreat, restart or defeat. The save must be written before the game
 * starts, and section switches are waited for before the model is checked.
 */
#include "Base/Clock.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/Teleports/EncounterTeleports.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"
#include "tests/Play/Support/GameTest.h"

namespace Saltwake::Play {
namespace {

/// Beacon Head's cave mouth, come back to while the lighthouse won a moment ago still rests.
class LocationEntrancePlay : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(LocationEntrancePlay, TheMouthOfACaveThatStillRestsSaysSoAndLeadsNowhere) {
    LogCapture log;
    const std::string language = GetParam();
    // One hour past the virtual clock's default start, in milliseconds. The whole test takes far
    // less than that, so the lighthouse is still resting when the party reaches its mouth.
    const int64_t rested = VirtualClock::DefaultStartMs + 3600 * 1000;
    // The text goes through fmt, so braces meant for the JSON are doubled. The one single pair,
    // after "cd", takes the value of rested.
    game.WriteSave(GameDriver::Aboard(fmt::format(R"({{"traveling": {{"x": 26.5, "y": 34.5}},
        "heroes": {{"captain": {{"status": 1, "exp": 146500}}, "tinker": {{"status": 1, "exp": 146500}},
                   "samurai": {{"status": 1, "exp": 146500}}}},
        "hero-parties": {{"0": {{"set": ["heroes.captain", "heroes.tinker", "heroes.samurai"]}}}},
        "map-points": {{"lighthouse": {{"x": 26.5, "y": 34.5, "cd": {}}}}}}})",
                                                  rested))
                       .ToText());
    game.Start();
    // The saved language is picked up by a fresh start, hence the restart before Begin. The "en"
    // run skips both steps.
    if (language != "en") {
        Locale::SaveLocale(language);
        game.Restart();
    }
    game.Begin();
    game.TakeTheBoat(SectionName::Location);
    WalkUntil("D", [&] { return game.IsShown("EnterInteractiveObjectButton/Button"); }, 120, true);
    // Stops the test if the walk ended without reaching the mouth, as the tap below needs the
    // button.
    ASSERT_TRUE(game.IsShown("EnterInteractiveObjectButton/Button"));

    game.Tap("EnterInteractiveObjectButton/Button");
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsShown("ScreenNotification"));
    // The expected words come from the same locale lookup, so one line serves both languages.
    EXPECT_EQ(Deref(game.Find("ScreenNotificationText").GetComponent<Engine::Text>()).GetText(),
              Locale::GetString("Location_Resting"));
    game.Screenshot("Location/CaveResting_" + language);
    // Leaves time for a switch of section to happen if the tap had started one, since the check of
    // the map point right after the tap would prove little.
    game.Wait(2);
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "beacon");
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{}) << "the refusal is said, not failed";
    EXPECT_TRUE(game.IsShown("EnterInteractiveObjectButton/Button")) << "the way in is there for later";
}

// The empty prefix leaves the suite's name bare, and the two values give two separate runs, each
// with its own fixture.
INSTANTIATE_TEST_SUITE_P(, LocationEntrancePlay, testing::Values("en", "ru"));

/// The smugglers' grotto behind the strand of Driftwood, gone into by its mouth and left by each way out.
class GrottoWayBack : public GameTest {
protected:
    // Where the hero is expected after leaving the grotto. With the tolerance of 3 used below, any
    // x from 66 to 72 passes.
    static constexpr float CaveMouthX = 69;

    // Writes the save, sails ashore, walks to the mouth and enters. A failed ASSERT here returns
    // from this helper alone, so each caller must look at HasFatalFailure before going on.
    void IntoTheGrotto() {
        game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 19.5, "y": 9.5},
            "heroes": {"captain": {"status": 1, "exp": 146500}, "tinker": {"status": 1, "exp": 146500}},
            "hero-parties": {"0": {"set": ["heroes.captain", "heroes.tinker"]}}})")
                           .ToText());
        game.Start();
        game.Begin();
        game.TakeTheBoat(SectionName::Location);
        WalkUntil("D", [&] { return game.IsShown("EnterInteractiveObjectButton/Button"); }, 120, true);
        ASSERT_TRUE(game.IsShown("EnterInteractiveObjectButton/Button"));
        game.Tap("EnterInteractiveObjectButton/Button");
        game.WaitForSection(SectionName::Encounter);
        // The section alone would not tell which cave was entered, so the model's map point is
        // checked as well.
        ASSERT_EQ(Here(), "smugglers");
        game.Wait(1.5f);
    }
    // Asks the player's model, not the scene, so it can differ from what is on screen while a
    // switch is still pending.
    std::string Here() { return Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(); }
    float HeroX() { return Deref(Locator::Resolve<World::WorldLevelData>()->Hero()).View()->Position().x; }
    /// Back on the strand, at the grotto's mouth rather than where the boat lands.
    void ExpectOnTheStrandAtTheMouth() {
        game.WaitForSection(SectionName::Location);
        EXPECT_EQ(Here(), "driftwood");
        EXPECT_NEAR(HeroX(), CaveMouthX, 3) << "the party comes out where it went in";
        EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Previous()).Key(), "ship")
            << "ashore by the ship, as the model lets a party onto an island";
    }
    // Returns as soon as the retreat is approved, without waiting for the section to change. The
    // restart test depends on that gap, and the others must wait for the strand themselves.
    void RunAway() {
        game.Tap("RunAwayButton/Button");
        game.WaitFor("RunAwayWindow");
        game.Wait(0.5f);
        game.Tap("ApproveButton");
    }
};

TEST_F(GrottoWayBack, AWonGrottoLeadsOutOntoTheStrandAtItsMouth) {
    IntoTheGrotto();
    if (HasFatalFailure()) return;
    // Straight to the room of the exit, as its teleports would bring the party there.
    WorldEncounter::EncounterView& view = Deref(
        Deref(Scenes::Find("Encounter")).FindComponent<WorldEncounter::WorldEncounterSection>()->View());
    // Rooms without an exit give null and are passed over. The teleport takes both the exit object
    // and its room, so that the party's place in the scene and its current room can agree.
    for (const auto& [room, roomView] : view.Rooms())
        if (SceneObject* exit = roomView->FindExit())
            WorldEncounter::TeleportParty(*Locator::Resolve<World::WorldLevelData>()->HeroParty, *exit,
                                          *room);
    game.WaitFor("InteractiveObjects/Exit", 5);
    game.Tap("InteractiveObjects/Exit");
    game.WaitFor("VictoryWindow");
    game.Wait(0.5f);
    game.Tap("VictoryWindow/Frame/Body/Buttons/ExitButton");
    ExpectOnTheStrandAtTheMouth();
    game.Wait(1);
    game.Screenshot("Location/OutOfTheGrotto");
    // The strand's way back to the ship is the boat, as ever.
    game.TakeTheBoat(SectionName::Ship);
    EXPECT_EQ(Here(), "ship");
}

TEST_F(GrottoWayBack, ARetreatLeadsOutOntoTheStrandAtItsMouthAlsoOverARestart) {
    IntoTheGrotto();
    if (HasFatalFailure()) return;
    RunAway();
    ExpectOnTheStrandAtTheMouth();

    // In again, and a restart in the second between the approval and the switch.
    WalkUntil("D", [&] { return game.IsShown("EnterInteractiveObjectButton/Button"); }, 10);
    game.Tap("EnterInteractiveObjectButton/Button");
    game.WaitForSection(SectionName::Encounter);
    game.Wait(1.5f);
    RunAway();
    // The moment under test: the retreat is already marked on the encounter while the map point is
    // still the grotto. If the switch had happened first, the restart would prove nothing about
    // finishing a retreat.
    ASSERT_EQ(Here(), "smugglers");
    ASSERT_TRUE(game.GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).RanAway());
    game.Restart();
    game.Begin();
    ExpectOnTheStrandAtTheMouth();
}

/// A game ended in the second between a retreat's approval and the switch starts again on the strand, in a
/// process that has not yet bound the views of the places that it reads the way out from.
TEST_F(GrottoWayBack, AGameEndedInARetreatStartsAgainOnTheStrandAtItsMouth) {
    // The save itself puts the party in the grotto with the ship as the previous point and the
    // retreat under way, so neither IntoTheGrotto nor RunAway is called and no cave has been
    // visited in this run.
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 19.5, "y": 9.5},
        "heroes": {"captain": {"status": 1, "exp": 146500}, "tinker": {"status": 1, "exp": 146500}},
        "hero-parties": {"0": {"set": ["heroes.captain", "heroes.tinker"]}},
        "current-map-point": {"current": "map-points.smugglers", "prev": "map-points.ship"},
        "current-encounter": {"ra": true}})")
                       .ToText());
    game.Start();
    game.Begin();
    ExpectOnTheStrandAtTheMouth();
}

TEST_F(GrottoWayBack, ALostGrottoWakesThePartyOnTheShip) {
    IntoTheGrotto();
    if (HasFatalFailure()) return;
    // The models are gathered first, so the harm done below does not happen while the party's own
    // collection is being walked through.
    std::vector<Ref<ICharacter>> heroes;
    for (const auto& [model, view] : Locator::Resolve<World::WorldLevelData>()->HeroParty->Heroes())
        heroes.push_back(model);
    // Taking away the full maximum fells a hero whatever health is left: with 80 of 100, the loss
    // of 100 is more than enough.
    for (const Ref<ICharacter>& hero : heroes) hero->ChangeHealth(-hero->MaxHealth());
    game.WaitFor("DefeatWindow", 4);
    game.Wait(0.5f);
    game.Tap("ExitButton");
    game.WaitForSection(SectionName::Ship);
    EXPECT_EQ(Here(), "ship");
    // Every hero was felled above, so anyone alive here has been revived on the way to the ship.
    EXPECT_TRUE(game.GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CheckIsAnybodyAlive())
        << "the fallen get up aboard";
}

} // namespace
} // namespace Saltwake::Play
