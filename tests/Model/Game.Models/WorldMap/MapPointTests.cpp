/*
 * Checks how map points are read, entered, left and saved, and how warp gates, difficulty and
 * dungeon slots build on them. Each test starts the small world with JSON patches for the game
 * data or the save, acts through the fixture's shortcuts, and reads the outcome from models, noted
 * events or serialized text. Models are looked up again after SaveAndReload, and pointers are
 * compared with points of the new context.
 */
#include "Model/Game.Models/MapPoints/DifficultyUtil.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/WorldDungeons/WorldDungeon.h"
#include "tests/Model/Game.Models/WorldMap/WorldMapTest.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

using MapPoints = WorldMapTest;

TEST_F(MapPoints, FaultyEntriesAreRefused) {
    // The world starts in spite of these entries; each is refused when its point is looked up.
    // Point a has an x but no y, and its message shows that an absent coordinate counts as below
    // zero.
    StartWorld(
        R"({"map-points": {"a": {"type": "Town", "x": 3}, "b": {"type": "Town", "y": 3}, "c": {"type": "Moon"},
        "d": {"type": "location", "x": 3, "y": 3}}})");
    EXPECT_FAILS_WITH(Point("a"), "Y < 0 && X >= 0");
    EXPECT_FAILS_WITH(Point("b"), "X < 0 && Y >= 0");
    EXPECT_FAILS_WITH(Point("c"), "Unknown map point type");
    // The type is in lower case here and is still taken for a location, as the complaint is about
    // the path.
    EXPECT_FAILS_WITH(Point("d"), "Location path is empty");
}

TEST_F(MapPoints, ARefusedEntryChangesNothing) {
    StartWorld(R"({"map-points": {"shut": {"::": "cellar", "requirement": {"type": "false"}}}})");
    Enter("cellar");
    // Attached once the cellar has been entered, so the list can only hold what the refused
    // entries below raise.
    Listen(Place(), Place().Categories().PreEntered, "leaving");
    const std::string before = Place().Serialize().ToText();

    EXPECT_FAILS_WITH(Enter("none"), "CurrentMapPoint::SetCurrent/MapPointType.Undefined");
    EXPECT_FAILS_WITH(Enter("port"), "CurrentMapPoint::PointAdditionalCheck");
    // The isle has its position check switched off, and the next test enters it from the ship;
    // from inside the cellar it is refused.
    EXPECT_FAILS_WITH(Enter("isle"), "CurrentMapPoint::PointAdditionalCheck");
    EXPECT_FAILS_WITH(Enter("shut"), "CurrentMapPoint::SetCurrent/Requirement");
    // Entering the point that is already current raises no event and leaves the state as it was.
    Enter("cellar");

    EXPECT_THAT(TakeEvents(), ElementsAre());
    EXPECT_EQ(Place().Serialize().ToText(), before);
    EXPECT_TRUE(Fight().Current());
}

TEST_F(MapPoints, TheWayBackLeadsToATownButNotToAnIsland) {
    StartWorld();
    // The port lies at (20.5, 20.5). The ship is not on that spot but in the same cell, (20, 20),
    // and that is near enough.
    Ship().SetPosition(20.1f, 20.9f);
    Enter("port");
    EXPECT_TRUE(Place().IsSafePlace());
    Enter("cellar");
    EXPECT_FALSE(Place().IsSafePlace());
    EXPECT_EQ(Place().Previous(), &Point("port"));

    Enter("ship");
    Enter("isle");
    // The cellar is entered from the isle, yet the way back is the ship: an island is passed over,
    // and the point before it is kept, also across a load.
    Enter("cellar");
    SaveAndReload();
    EXPECT_EQ(Place().Current(), &Point("cellar"));
    EXPECT_EQ(Place().Previous(), &Point("ship"));
}

TEST_F(MapPoints, OnlyAVictoryStartsTheCooldown) {
    StartWorld(R"({"map-points": {"cellar": {"cooldown": 500}}})");
    Enter("cellar");
    // Fleeing starts no cooldown, and neither does losing the captain below: the cellar can be
    // entered again with the clock unmoved.
    Fight().RunAway();
    Enter("ship");

    Enter("cellar");
    LoseTheCaptain();
    Enter("ship");
    EXPECT_EQ(GetHero("captain").Health(), 1);

    // Leaving without fleeing or losing the captain counts as the victory. The 500 ms survive the
    // load; at 499 the point is still shut, and at 500 it opens.
    Enter("cellar");
    Enter("ship");
    SaveAndReload();
    AdvanceTime(499);
    EXPECT_FAILS_WITH(Enter("cellar"), "MapPoint Cooldown");
    AdvanceTime(1);
    Enter("cellar");
}

TEST_F(MapPoints, AnEncounterThatIsGoneIsForgottenAndANewOneStarted) {
    // The save names encounter 7 but has no such encounter. The point drops the key, so it is
    // absent from the text below, and the next entry makes a new encounter with key 1.
    StartWorld("{}", R"({"map-points": {"cellar": {"k": "7"}}})");
    auto& cellar = Point<EncounterMapPoint>("cellar");
    EXPECT_FALSE(cellar.GetEncounter());
    EXPECT_EQ(cellar.Serialize().ToText(), R"({"x":0.0,"y":0.0,"cd":0})");

    const Encounter& encounter = EnterEncounter();
    EXPECT_EQ(cellar.GetEncounter(), &encounter);
    EXPECT_EQ(encounter.Key(), "1");
}

TEST_F(MapPoints, DifficultyIsThePointsOwnOrElseItsCells) {
    // Runs of length and value: 1020 cells of 1, then a single 7. The port's cell (20, 20) has
    // index 20 * 50 + 20 = 1020, so it gets the 7.
    StartWorld(
        R"({"difficulty": [1020, 1, 1, 7], "map-points": {"ship": {"difficulty": null}, "cellar": {"difficulty": 4}}})");
    EXPECT_EQ(DifficultyUtil::GetDifficulty(Point("port")), 7);
    EXPECT_EQ(DifficultyUtil::GetDifficulty(Point("ship")), 0);

    const auto isMet = [&](std::string_view rule) {
        return RequirementFactory::Create(ParseNode(rule), Context())->Check();
    };
    const Encounter& cellar = EnterEncounter();
    EXPECT_TRUE(isMet(R"({"type": "difficulty", "amount": 4})"));
    // With the cellar's difficulty of 4, an amount of 4 passes when no op is given and fails with
    // ">", so by default the bound itself is enough.
    EXPECT_FALSE(isMet(R"({"type": "difficulty", "amount": 4, "op": ">"})"));
    EXPECT_TRUE(isMet(R"({"type": "currentMapPoint", "path": "map-points.cellar"})"));
    EXPECT_FALSE(isMet(R"({"type": "currentMapPoint", "path": "map-points.ship"})"));
    // The rat's 20 health is multiplied by the factor for the current difficulty and cut to a
    // whole number.
    EXPECT_EQ(cellar.Rooms()[0]->Enemies[0]->Health(),
              static_cast<int>(20 * DifficultyUtil::GetDifficultyK(Context())));
}

TEST_F(MapPoints, TheShipWarpsBetweenActivatedGates) {
    StartWorld();
    const auto sailTo = [&](std::string_view key) { Ship().SetPosition(Point(key).X(), Point(key).Y()); };
    EXPECT_FAILS_WITH(Point("gateWest").Activate(), "WarpMapPoint::Activate/Not in this map point");
    sailTo("gateWest");
    // Both ends must be activated, and the gate under the ship is looked at first. A gate can only
    // be activated while the ship is there.
    EXPECT_FAILS_WITH(Ship().Warp(Point("gateEast")), "Traveling::Warp/from == null || !current.IsActivated");
    Point("gateWest").Activate();
    EXPECT_FAILS_WITH(Ship().Warp(Point("gateEast")), "Traveling::Warp/to == null || !to.IsActivated");
    sailTo("gateEast");
    Point("gateEast").Activate();
    SaveAndReload();

    MapPoint* arrival = nullptr;
    Ship().Attach(Ship().Categories().CellChanged, [&](const TravelingHandlerArgs& args) {
        // A change of cell without a warp would set this back to null, so the pointer also shows
        // that the last change was the warp.
        arrival = args.Warp ? args.WarpMapPoint.Get() : nullptr;
    });
    Ship().Warp(Point("gateWest"));
    EXPECT_EQ(arrival, &Point("gateWest"));
    EXPECT_EQ(Ship().FindMapPoint(), arrival);
    EXPECT_EQ(Ship().IsRevealed(Ship().CellX(), Ship().CellY() + 3), 1);
}

// Slot 1 never meets its quest requirement, so its choice leads to the cellar. Slot 2 opens once
// slot 1 is completed and leads to the crypt, a copy of the cellar under its own key, so that the
// two can be told apart.
class Dungeons : public WorldMapTest {
protected:
    Dungeons() {
        StartWorld(
            R"({"map-points": {"crypt": {"::": "cellar"}}, "world-dungeons": {"pit": {"updatePeriod": 5000, "slots": {
            "1": {"choice": {"type": "simple", "path": "map-points.cellar"}, "questRequirement": {"type": "false"}},
            "2": {"requirement": {"type": "dungeonSlot", "slotPath": "world-dungeons.pit.slots.1"},
                  "questMapPoint": "map-points.crypt"}}}}})");
    }

    WorldDungeon& Pit() const { return ModelAt<WorldDungeon>("world-dungeons.pit"); }
};

TEST_F(Dungeons, ASlotIsCompletedByAFightToTheEndAlsoAcrossALoad) {
    Pit().EnterToSlot("1");
    Fight().RunAway();
    Enter("ship");
    EXPECT_FAILS_WITH(Pit().EnterToSlot("2"), "Slot 2 has not passed requirement");

    Pit().EnterToSlot("1");
    EXPECT_EQ(Fight().Current()->Hash(), 2) << "leaving discards a dungeon's encounter";
    // The load falls in the middle of the fight, so it is the reloaded context that completes slot
    // 1 on leaving.
    SaveAndReload();
    Enter("ship");
    Pit().EnterToSlot("2");
    EXPECT_EQ(Place().Current(), &Point("crypt"));
}

TEST_F(Dungeons, APeriodIsNotExtendedAndAResetKeepsWhatWasCompleted) {
    // The visits are 2500 ms apart, so the loop ends 5000 ms after the first and 2500 ms after the
    // second. The period of 5000 is over one millisecond later, which shows that the second visit
    // did not restart it.
    for (int visit = 0; visit < 2; ++visit) {
        Pit().EnterToSlot("1");
        Enter("ship");
        AdvanceTime(2500);
    }
    EXPECT_FALSE(Pit().CheckDungeonExpired());
    AdvanceTime(1);
    EXPECT_TRUE(Pit().CheckDungeonExpired());

    // The reset clears the time stamp and the cellar's encounter, while slot 1 stays completed.
    Pit().ResetDungeon();
    EXPECT_EQ(Pit().Serialize(),
              Json::Parse(R"({"ts": 0, "slots": {"1": {"com": true}, "2": {"com": false}}})"));
    EXPECT_FALSE(Point<EncounterMapPoint>("cellar").GetEncounter());
}

} // namespace
} // namespace Saltwake::Models
