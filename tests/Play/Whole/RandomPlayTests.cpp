#include "Base/TypeName.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectsUI.h"
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"
#include "World/Game.World/Section/WorldExtensions.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/MiniMap/MiniMapUI.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/Teleports/EncounterTeleports.h"
#include "World/Game.WorldShip/ShipModeEntrances.h"
#include "tests/Play/Encounter/EncounterGameTest.h"
#include "tests/Play/Whole/RandomPlay.h"

namespace Saltwake::Play {
namespace {

/// A comic holds the game's loops, and so the hero and the voyages, still until its close button is held: the
/// random player reads it a while and then closes it, and plays on.
using RandomPlayer = GameTest;

TEST_F(RandomPlayer, ClosesAComicAndPlaysOn) {
    LogCapture log;
    game.Start();
    game.Begin();
    OpenAComicFromTheArchive(game);
    const auto comic = [] { return Scenes::FindComponent<SequenceMainComponent>() != nullptr; };

    RandomPlay play(game, 131, /*sectionStay=*/4);
    const auto act = [&] {
        play.Act();
        for (const std::string& error : log.TakeErrors())
            if (!IsAStatedRefusal(error)) ADD_FAILURE() << error;
    };
    const float opened = Time::Now();
    while (comic() && Time::Now() < opened + 20) act();
    EXPECT_FALSE(comic()) << play.LastActions();
    // A voyage takes the boat, the chart and the sea's time, and the first may be for a place that the
    // ship does not reach, or past foes that fell the crew on the way.
    const float closed = Time::Now();
    while (play.Counts().Voyages == 0 && Time::Now() < closed + 300) act();
    EXPECT_GT(play.Counts().Voyages, 0) << play.LastActions();
}

/// In an encounter it clears the rooms and goes on through their doors until it is out by the exit, and the
/// victory window comes up, within that many seconds.
void WinsAt(GameDriver& game, std::string_view place, uint32_t seed, float within) {
    LogCapture log;
    game.Start();
    game.Begin();
    GoTo(game, place);
    RandomPlay play(game, seed, /*sectionStay=*/1000);
    const float from = Time::Now();
    while (!play.Counts().Windows.contains("VictoryWindowUI") && Time::Now() < from + within) {
        play.Act();
        for (const std::string& error : log.TakeErrors())
            if (!IsAStatedRefusal(error)) ADD_FAILURE() << error;
    }
    EXPECT_TRUE(play.Counts().Windows.contains("VictoryWindowUI"))
        << play.Counts().Doors << " doors gone through, " << play.Counts().Exits << " exits reached\n"
        << play.LastActions();
}

TEST_F(RandomPlayer, WinsAnEncounterRoomByRoom) {
    WinsAt(game, "tutorial", 5, 240);
}

/// The vault's first floor is a row of rooms, the stair up at its far end: it remembers where the doors that
/// it went through lead, and makes for those that it has not taken rather than wander back and forth. The
/// captain is at her second grade, with a potion at hand.
TEST_F(RandomPlayer, CrossesTheVaultsFirstFloorToItsStair) {
    game.WriteSave(GameDriver::Aboard(R"({
      "heroes": {"captain": {"status": 1, "exp": 5500, "g": 1}},
      "hero-parties": {"0": {"set": ["heroes.captain", "", ""],
                             "slots": {"0": {"p": "items.healthPotion", "k": "1"}}}}})")
                       .ToText());
    WinsAt(game, "vault1", 22, 180);
}

/// The UI objects outside the window stack that hold the hero still while they are up (the encounter's full
/// map, the lesson after a fall aboard): the random player works them and closes them soon, rather than walk
/// a hero that cannot move.
TEST_F(RandomPlayer, ClosesWhatHoldsTheHeroBeforeItWalksOn) {
    LogCapture log;
    game.Start();
    game.Begin();
    const auto up = [](const std::type_info& type) {
        return std::ranges::any_of(UIManager::Instance().UIObjects(), [&](const Ref<IUIObject>& object) {
            const IUIObject& one = *object;
            return typeid(one) == type && one.IsShowed();
        });
    };
    const struct {
        std::string_view Place;
        const std::type_info& Type;
        std::function<void()> Open;
    } cases[] = {
        {"tutorial", typeid(World::FullMiniMapUI), [&] { game.Tap("ShowFullMapButton"); }},
        {"ship", typeid(World::DeathTutorialOverlay),
         [] { World::WorldExtensions::Instance().OpeningDeathTutorial(); }},
    };
    for (const auto& [place, type, open] : cases) {
        SCOPED_TRACE(TypeName(type));
        GoTo(game, place);
        open();
        game.WaitUntil("it is up", [&] { return up(type); });
        const float since = Time::Now();
        RandomPlay play(game, 6, /*sectionStay=*/1000);
        while (up(type) && Time::Now() < since + 60) play.Act();
        EXPECT_LT(Time::Now(), since + 10) << "it stayed up\n" << play.LastActions();
    }
}

/// The boiler's help lies over its window behind a veil that keeps taps from what is below and closes
/// nothing; the help's own button is not one of the closers. Once the veil has been tapped in vain it is
/// left alone while the same closers stay on show, whether the player closes what is up or plays on in the
/// window, and also where it works the window instead. The player stays the same from round to round, so
/// that its taps wear the help's button and the window grows stale, which makes closers the likelier.
TEST_F(RandomPlayer, LeavesAVeilAloneOnceItClosedNothing) {
    game.Start();
    game.Begin();
    InputSimulator::KeyDown("A");
    game.WaitUntil("the boiler", [&] { return game.IsShown("Use/Button"); }, 8);
    InputSimulator::KeyUp("A");
    RandomPlay play(game, 17, /*sectionStay=*/1000);
    const auto veils = [&] {
        const auto tapped = play.Counts().Tapped.find("Veil");
        return tapped == play.Counts().Tapped.end() ? 0 : tapped->second;
    };
    for (int round = 0; round < 8; ++round) {
        const bool closing = round % 2 == 0;
        SCOPED_TRACE(fmt::format("round {}, {}", round, closing ? "closing what is up" : "playing on"));
        game.Tap("Use/Button");
        game.WaitFor("BoilerWindow");
        game.Tap("QuestionButton");
        ASSERT_TRUE(game.IsShown("BoilerInfoOverlay"));
        const int before = veils();
        const float since = Time::Now();
        if (closing) EXPECT_TRUE(play.CloseWhatIsUp()) << play.LastActions();
        else
            while (game.IsShown("BoilerInfoOverlay") && Time::Now() < since + 60) play.Act();
        EXPECT_FALSE(game.IsShown("BoilerInfoOverlay")) << play.LastActions();
        EXPECT_LE(veils() - before, 1) << "in " << Time::Now() - since << " s\n" << play.LastActions();
        ASSERT_TRUE(play.CloseWhatIsUp()) << play.LastActions();
        game.Wait(0.5f);
    }
}

/// The deck editor's new-building panel slides in, and while it is up its Back is the only closer on show:
/// a press on Back that lifts once the panel has slid on, off the button, closes nothing, but Back is not
/// left alone for it. It is still offered, and closes the panel, and the editor's own close the editor.
TEST_F(RandomPlayer, TapsAgainACloserThatSlidFromUnderTheFinger) {
    game.WriteSave(GameDriver::Aboard().ToText());
    game.Start();
    game.Begin();
    InputSimulator::KeyDown("D");
    game.WaitUntil("the editor's post", [&] { return game.IsShown("EditModeButton/Button"); }, 8);
    InputSimulator::KeyUp("D");
    game.Tap("EditModeButton/Button");
    game.WaitFor("Actions/BuildButton");
    game.Wait(1.5f);
    game.Tap("Actions/BuildButton");
    RandomPlay play(game, 1, /*sectionStay=*/1000);
    const auto back = [&] {
        const auto closers = play.LookAtTheClosers();
        const auto found = std::ranges::find_if(closers, [](const auto& closer) {
            return closer.second.ends_with("NewBuilding/Slide/Buttons/BackButton");
        });
        return found == closers.end() ? std::nullopt : std::optional(*found);
    };
    // As soon as it shows, a good way short of where it comes to rest.
    for (int frame = 0; frame < 10 && !back(); ++frame) game.Step();
    const auto sliding = back();
    ASSERT_TRUE(sliding);
    play.TapACloser(sliding->first, sliding->second, 1);
    ASSERT_TRUE(game.IsShown("NewBuilding/BackButton")) << "the press lifted beside Back";
    const auto resting = back();
    ASSERT_TRUE(resting) << "Back is left alone";
    EXPECT_NE(resting->first, sliding->first);
    EXPECT_TRUE(play.CloseWhatIsUp()) << play.LastActions();
}

/// On a deck grown to twice its first length the roof over the stern, where the chart stands, lies above the
/// boat, out of its reach: from the chart the walk to the boat goes down to it.
TEST_F(RandomPlayer, WalksDownFromTheChartToTheBoat) {
    game.WriteSave(GameDriver::Aboard(R"({"ship-upgrades": {"deck": {"level": 2}},
      "traveling": {"x": 19.1, "y": 9.5, "epx": 19.1, "epy": 9.5, "f": true}})")
                       .ToText());
    game.Start();
    game.Begin();
    const auto chart = Scenes::FindComponent<WorldShip::EnterMapModeInteractiveObject>();
    ASSERT_NE(chart, nullptr);
    // Below it, and up onto the roof with a jump.
    WalkUntilOffered(game, Vector2(chart->GetSceneObject().Position()), "MapModeButton/Button", 10);
    game.PressKey("Space", 0.4f);
    game.Wait(1.5f);
    ASSERT_TRUE(game.IsShown("MapModeButton/Button"));
    const World::BoatMapPointInteractiveObject* boat = TheBoat();
    ASSERT_NE(boat, nullptr);
    const float above = Locator::Resolve<World::WorldLevelData>()->Hero()->View()->Position().y -
                        boat->GetSceneObject().Position().y;
    EXPECT_GT(above, boat->Distance()) << "she stands on the roof, above the boat's reach";
    EXPECT_EQ(WalkToTheBoat(game, 30), "");
}

/// The deck editor puts a building on another's roof, as the cabin on the garden's: the cabin's door stands
/// a floor above the garden's, out of reach from the deck. The walk to it jumps up onto the roof, where the
/// cabin offers its own button, and the walk back to the garden drops through the planks again.
TEST_F(RandomPlayer, ClimbsToADoorOnAnotherBuildingsRoofAndDropsBack) {
    game.WriteSave(GameDriver::Aboard(R"({"ship-upgrades": {"deck": {"level": 2}}, "ship-buildings": {
        "Garden": {"built": true, "installed": true, "x": 15, "y": 0, "grade": "0"},
        "Cabin": {"built": true, "installed": true, "x": 15, "y": 3, "grade": "0"}}})")
                       .ToText());
    game.Start();
    game.Begin();
    const auto door = [](std::string_view building) -> World::UiWindowInteractiveObject* {
        for (World::UiWindowInteractiveObject* object :
             Scenes::FindComponents<World::UiWindowInteractiveObject>())
            if (object->GetSceneObject().Path().find(fmt::format("/{}/Use", building)) != std::string::npos)
                return object;
        return nullptr;
    };
    const auto offered = [](const World::InteractiveObjectBase& object) {
        const auto* row = UIManager::Instance().GetScreenUIObject<World::InteractiveObjectsUI>(
            World::WorldScreenTypes::InteractiveObjects);
        return row != nullptr && row->FindButton(object) != nullptr;
    };
    RandomPlay play(game, 3, /*sectionStay=*/1000);
    for (const std::string_view building : {"Cabin", "Garden"}) {
        SCOPED_TRACE(building);
        World::UiWindowInteractiveObject* target = door(building);
        ASSERT_NE(target, nullptr);
        std::string_view missed;
        EXPECT_TRUE(play.WalkTo(Weak<World::InteractiveObjectBase>(target), missed)) << missed;
        game.Wait(0.5f);
        const Vector3 at = Locator::Resolve<World::WorldLevelData>()->Hero()->View()->Position();
        const Vector3 to = target->GetSceneObject().Position();
        EXPECT_TRUE(offered(*target)) << fmt::format(
            "the hero stands at {:.1f}, {:.1f}; the door at {:.1f}, {:.1f}", at.x, at.y, to.x, to.y);
    }
}

/// Some rooms lead on only down through the planks of their floor or by a teleport: the lighthouse's strand
/// into its cave, and its well to the landing before the keeper's arena. The crossing goes those ways too.
class RandomCrossing : public EncounterGameTest {
protected:
    /// Into the room by its start, with its crew gone.
    void Enter(std::string_view key) {
        for (const auto& [room, view] : View().Rooms()) {
            if (room->Description.Key() != key) continue;
            WorldEncounter::TeleportParty(View().HeroParty(), Deref(view->GetStartPoint()), *room);
            game.Wait(0.5f);
            // The room's own, wherever they stand: an elite may have stepped past the room's bounds.
            for (const Link<Enemy>& enemy : room->Enemies)
                if (enemy && !enemy->IsDead()) enemy->Kill(true);
            game.Wait(1);
            return;
        }
        FAIL() << "the lighthouse has no room " << key;
    }
    /// The room that the party is in; none once the encounter is over, as by running away.
    std::string RoomHere() {
        const Encounter* running =
            game.GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current();
        return running && running->CurrentRoom() ? running->CurrentRoom()->Description.Key() : "";
    }
};

TEST_F(RandomCrossing, GoesDownThroughThePlanksAndOnByTheTeleport) {
    LogCapture log;
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 26.5, "y": 34.5},
                                          "heroes": {"captain": {"status": 1, "exp": 46500}}})")
                       .ToText());
    EnterEncounter("lighthouse");
    RandomPlay play(game, 3, /*sectionStay=*/1000);
    for (const auto& [from, onward] :
         {std::pair{"coastSinkhole", "caveShaft"}, {"caveWell", "caveLanding"}}) {
        Enter(from);
        if (HasFatalFailure()) return;
        const float since = Time::Now();
        while (RoomHere() != onward && !RoomHere().empty() && Time::Now() < since + 300) {
            play.Act();
            for (const std::string& error : log.TakeErrors())
                if (!IsAStatedRefusal(error)) ADD_FAILURE() << error;
        }
        EXPECT_EQ(RoomHere(), onward)
            << "from " << from << ", " << play.Counts().Doors << " doors gone through\n"
            << play.LastActions();
        if (RoomHere().empty()) return;
    }
}

} // namespace
} // namespace Saltwake::Play
