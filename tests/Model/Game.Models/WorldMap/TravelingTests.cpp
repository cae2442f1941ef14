/*
 * Checks the chart's packed grids, the fog of war and the ship's voyages, with the islands that
 * rise and sink along the way. A grid has 50 by 50 cells, stored row by row as runs of length and
 * value, so cell (x, y) has index y * 50 + x. The voyage tests set a course with Start, move the
 * ship by ticks or by time spent away, and compare positions, the order of events or the saved
 * state. The ship is fetched through Ship() at each use, as a load replaces the models.
 */
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "tests/Model/Game.Models/WorldMap/WorldMapTest.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

TEST(ChartGrid, RunsAreExpandedUpToTheLastCell) {
    const auto repacked = [](std::vector<int> runs) { return ChartGrids::Pack(ChartGrids::Unpack(runs)); };
    EXPECT_THAT(repacked({}), ElementsAre(2500, 0));
    // Runs of length zero or less add nothing, 265 comes back as 265 - 256 = 9, and the cells left
    // over are filled with zeros.
    EXPECT_THAT(repacked({3, 7, 0, 5, -2, 5, 2, 265}), ElementsAre(3, 7, 2, 9, 2495, 0));
    // The huge run is cut to the one cell left after 2499, and the run behind it is dropped.
    EXPECT_THAT(repacked({2499, 1, 2000000000, 2, 5, 3}), ElementsAre(2499, 1, 1, 2));
    EXPECT_FAILS_WITH(FogOfWar(ParseNode("[1, 1, 1]")), "FogOfWar::ctor/row.Length % 2 != 0");
}

TEST(FogOfWar, RevealsARoundPatchWithinTheChart) {
    FogOfWar fog(RawNode::EmptyNode());
    // The patch holds the cells at a distance of at most 3. In the corner only a quarter of it is
    // on the chart, with rows of 4, 3, 3 and 1 cells, which makes 11.
    EXPECT_EQ(fog.Reveal(0, 0).size(), 11u);
    EXPECT_THAT(fog.Pack(), ElementsAre(4, 1, 46, 0, 3, 1, 47, 0, 3, 1, 47, 0, 1, 1, 2349, 0));

    const std::vector<Vector2Int> cells = fog.Reveal(25, 25);
    // Away from the edges the whole patch has 29 cells, listed by rising y: from three rows above
    // the centre in the list to three rows below it.
    ASSERT_EQ(cells.size(), 29u);
    EXPECT_EQ(cells.front(), Vector2Int(25, 22));
    EXPECT_EQ(cells.back(), Vector2Int(25, 28));
}

// Rock puts tile 9, whose requirement is never met, behind 512 cells of tile 0. Index 512 is 10 *
// 50 + 12, hence cell (12, 10).
class Voyages : public WorldMapTest {
protected:
    /// Cell (12, 10) refuses the ship.
    static constexpr std::string_view Rock = R"({"map0": [512, 0, 1, 9]})";

    // Call this after StartWorld, since the handlers are attached to the ship of the current
    // context. Events raised before the call, such as the start of a voyage, are not noted.
    void ListenToShip() {
        const TravelingCategories& events = Ship().Categories();
        Listen(Ship(), events.Started, "started");
        Listen(Ship(), events.CellChanged, "cell");
        Listen(Ship(), events.FowChanged, "fog");
        Listen(Ship(), events.MovingPaused, "paused");
        Listen(Ship(), events.MovingBlocked, "blocked");
        Listen(Ship(), events.Finished, "finished");
    }

    // Setting the speed also gets a paused ship going again. At speed 1 a tick of 0.25 covers a
    // quarter of a cell, which a float holds exactly, so positions can be compared with EXPECT_EQ.
    void Sail(int ticks) const {
        Ship().SetSpeed(1);
        while (ticks-- > 0) Ship().Tick(0.25f, true);
    }
};

TEST_F(Voyages, StartOnlyOnARealCourse) {
    StartWorld(Rock);
    ListenToShip();
    // This course is less than a tenth of a cell long, so no voyage starts: there is no failure
    // and no event, and the pause below has nothing to stop.
    Ship().Start(10.5f, 10.5f, 10.55f, 10.45f);
    // The last cell is 49, so an end at 50 is off the chart. A start at y 0 is refused in the same
    // way, and so is a start on the rock itself.
    EXPECT_FAILS_WITH(Ship().Start(10.5f, 10.5f, 50, 10), "Out of map");
    EXPECT_FAILS_WITH(Ship().Start(10.5f, 0, 10, 10), "Out of map");
    EXPECT_FAILS_WITH(Ship().Start(12.5f, 10.5f, 10, 10), "Tile requirement failed");
    Ship().PauseMoving();
    EXPECT_TRUE(Ship().IsFinished());
    EXPECT_THAT(TakeEvents(), ElementsAre());

    StartWorld(R"({"ship-upgrades": {"stock": {"levels": [{"capacity": -1}]}}})",
               R"({"ship-upgrades": {"stock": null}})");
    EXPECT_FAILS_WITH(Ship().Start(10.5f, 10.5f, 12, 12), "Load capacity exceeded");
}

TEST_F(Voyages, EndExactlyOnTheirEndPoint) {
    StartWorld();
    ListenToShip();
    Ship().Start(10.5f, 10.5f, 11.125f, 10.5f);
    Ship().PauseMoving();
    // The course is 0.625 long: the ticks reach 10.75, then 11 with the change of cell, and the
    // third stops at 11.125 instead of 11.25. The last two ticks raise nothing more.
    Sail(5);
    EXPECT_THAT(TakeEvents(), ElementsAre("started", "paused", "fog", "cell", "finished"));
    EXPECT_EQ(Ship().PosX(), 11.125f);
}

TEST_F(Voyages, StopBeforeWaterThatRefusesTheShip) {
    StartWorld(Rock);
    Ship().Start(11.5f, 10.5f, 13.5f, 12.5f);
    // The course passes exactly through the corner (12, 11). It goes by way of cell (11, 11) and
    // so never touches the rock at (12, 10).
    EXPECT_FALSE(Ship().BlockingTile()) << "through a corner, the course steps in y first";

    Ship().Start(11.25f, 10.5f, 15.25f, 10.5f);
    EXPECT_EQ(Deref(Ship().BlockingTile()).Key(), "9");
    // The course is cut at x 12, the near edge of the rock, although 15.25 was asked for.
    EXPECT_EQ(Ship().EndPointX(), 12);

    ListenToShip();
    // Two ticks bring the ship to 11.75. The third would reach 12, which already belongs to the
    // refused cell, so the ship stays where it is and the voyage ends.
    Sail(9);
    EXPECT_THAT(TakeEvents(), ElementsAre("blocked", "finished"));
    EXPECT_EQ(Ship().PosX(), 11.75f);
}

TEST_F(Voyages, GoOnAfterALoadAsIfNothingHadHappened) {
    // Sails the same voyage with or without a load after each leg. The result includes the random
    // stream of the map, so a load that lost or repeated a draw would show even if the ship ended
    // in the right place.
    const auto voyage = [&](bool isInterrupted) {
        Start(R"({"traveling": {"probability": 1, "changeWeatherProbability": 0.5}})");
        Ship().Start(8.5f, 9.5f, 12.5f, 27.5f);
        for (int leg = 0; leg < 4; ++leg) {
            EXPECT_FALSE(Ship().IsFinished());
            Sail(20);
            if (isInterrupted) SaveAndReload();
        }
        EXPECT_TRUE(Ship().IsFinished());
        const Json saved = Json::Parse(SavedText());
        return Json(JsonArray{saved["traveling"], saved["map-points"], saved["random"]["map"]});
    };
    const Json direct = voyage(false);
    // Makes sure that an island did rise on the way; otherwise the comparison would say little
    // about islands.
    EXPECT_THAT(direct.ToText(), testing::HasSubstr(R"("vis":true)"));
    EXPECT_EQ(voyage(true), direct);
}

TEST_F(Voyages, CatchUpForTheTimeAway) {
    // Time away is made up in steps of 200 ms, rounded up and at least one: 1000 ms are 5 steps,
    // 1001 ms are 6, and a clock that went back by 500 ms still gives 1.
    for (const auto& [awayMs, ticks] : {std::pair{1000, 5}, {1001, 6}, {100, 1}, {-500, 1}}) {
        StartWorld();
        Ship().Start(10.5f, 10.5f, 40.5f, 10.5f);
        AdvanceTime(awayMs);
        SaveAndReload().DoClientShipLogic(false);
        EXPECT_NEAR(Ship().PosX(), 10.5f + 0.2f * static_cast<float>(ticks) * Ship().GetFullSpeed(), 0.001f)
            << awayMs;
    }
    // An hour is far more than the rest of the course needs, and the ship still stops exactly at
    // the end point.
    AdvanceTime(3'600'000);
    Ship().DoOfflineTraveling();
    EXPECT_EQ(Ship().PosX(), 40.5f);
    EXPECT_EQ(Ship().Speed(), 0);

    // From the last change of cell, not from the start.
    StartWorld();
    Ship().Start(10.5f, 10.5f, 40.5f, 10.5f);
    AdvanceTime(5000);
    // Two ticks take the ship from 10.5 to 11, into a new cell, with the clock at 5000. The 1000
    // ms after that make 5 steps, where 6000 ms from the start would make 30.
    Sail(2);
    AdvanceTime(1000);
    SaveAndReload().DoClientShipLogic(false);
    EXPECT_NEAR(Ship().PosX(), 11 + 0.2f * 5 * Ship().GetFullSpeed(), 0.001f);
}

TEST_F(Voyages, UnderWayWithoutACourseRefuseTheSave) {
    // Catching up for the time since 1970 on such a course would never end.
    for (const char* course : {R"("f": false)", R"("f": false, "dx": 0, "dy": 0)",
                               R"("f": false, "dx": 1e-30, "dy": 0)", R"("f": false, "dx": 1e30, "dy": 0)"})
        EXPECT_FAILS_WITH(
            StartWorld("{}", fmt::format(R"({{"traveling": {{"x": 8.5, "y": 9.5, {}}}}})", course)),
            "The voyage under way has no course")
            << course;

    // With a direction of length one and an end point the same kind of save is accepted, and
    // catching up stops after the three cells to y 12.5.
    StartWorld(
        "{}",
        R"({"traveling": {"x": 8.5, "y": 9.5, "epx": 8.5, "epy": 12.5, "dx": 0, "dy": 1, "f": false}})");
    Ship().DoOfflineTraveling();
    EXPECT_TRUE(Ship().IsFinished());
    EXPECT_EQ(Ship().PosY(), 12.5f);
}

// The small world's speed is 1, so a sail of -1 leaves 0, which is refused like a negative speed.
// 1e39 is beyond the range of a float, and taking 1 off it does not bring it back.
TEST_F(Voyages, AShipWithoutSpeedRefusesTheGameData) {
    // Such a ship would never arrive, and catching up for the time since 1970 on a voyage under way would
    // never end. The wheel's bonus counts while the boiler has fuel, so it is held to the rule as well.
    for (const char* data :
         {R"({"traveling": {"speed": 0}})", R"({"traveling": {"speed": -0.45}})",
          R"({"traveling": {"speed": 1e39}})",
          R"({"ship-upgrades": {"sail": {"levels": [{"addSpeed": -1}]}}})",
          R"({"ship-upgrades": {"wheel": {"levels": [{"addSpeed": -3}]}}})",
          // Levels that the ship has not reached yet, as buying them would bring it to a stop.
          R"({"ship-upgrades": {"sail": {"levels": [{"addSpeed": 0.5}, {"addSpeed": -1.5}]}}})",
          R"({"ship-upgrades": {"wheel": {"levels": [{"addSpeed": 0}, {"addSpeed": -2}]}}})",
          R"({"traveling": {"speed": 1e39}, "ship-upgrades": {"sail": {"levels": [{"addSpeed": -1}]}}})"})
        EXPECT_FAILS_WITH(StartWorld(data, R"({"ship-upgrades": {"sail": null, "wheel": null},
                                               "traveling": {"x": 8.5, "y": 9.5, "epx": 8.5, "epy": 30.5,
                                                             "dx": 0, "dy": 1, "f": false}})"),
                          "The ship makes no way")
            << data;
}

TEST_F(Voyages, TheWheelHelpsOnlyUntilTheBoilerRunsDry) {
    StartWorld(
        R"({"ship-upgrades": {"sail": {"levels": [{"addSpeed": 0.5}]}, "wheel": {"levels": [{"addSpeed": 1}]}}})",
        R"({"ship-upgrades": {"sail": null, "wheel": null, "boiler": {"time": 1000}}})");
    Ship().Start(10.5f, 10.5f, 40.5f, 10.5f);
    Ship().Tick(5, false);
    AdvanceTime(3000);
    Ship().DoOfflineTraveling();
    // The boiler burns for the first of the three seconds, at 1 + 0.5 + 1 = 2.5 cells a second.
    // The other two go at 1.5 without the wheel, which makes 5.5 cells in all.
    EXPECT_NEAR(Ship().PosX(), 10.5f + 1 * 2.5f + 2 * 1.5f, 0.001f);
}

TEST_F(Voyages, AFixedIslandIsCleanedWhileItsRequirementFails) {
    StartWorld(
        R"({"map-points": {"isle": {"requirement": {"type": "currentMapPoint", "path": "map-points.ship"}}}})");
    // The requirement holds only while the ship is the current point. Going on to the cellar makes
    // it fail, and ProcessLocations then clears the island.
    Enter("isle");
    Enter("cellar");
    Ship().ProcessLocations();
    EXPECT_FALSE(ModelAt<Location>("locations.isle").IsLocationCreated());
    EXPECT_FALSE(Point<LocationMapPoint>("isle").LocationPath());
    // The cleared path is not lost for good: after a load it is again the one in the game data.
    SaveAndReload();
    EXPECT_EQ(Point<LocationMapPoint>("isle").LocationPath(), "locations.isle");
}

TEST_F(Voyages, AReplayCannotJumpOrLeaveTheChart) {
    StartWorld(Rock);
    Ship().SetPosition(10.5f, 12.5f);
    // From cell (10, 12) this is two cells in x, while one cell in each direction is allowed, as
    // the next step to (11, 11) shows.
    EXPECT_FAILS_WITH(
        Ship().CellChanged(12.9f, 13.1f),
        "CellX:10,cellX:12,CellY:12,cellY:13 Traveling::CellChanged/Try to teleportation cheat?");
    EXPECT_FAILS_WITH(Ship().MovingFinished(12.9f, 13.1f),
                      "Traveling::MovingFinished/Try to teleportation cheat?");
    Ship().CellChanged(11.5f, 11.5f);
    EXPECT_FAILS_WITH(Ship().CellChanged(12.5f, 10.5f), "Traveling::CellChanged/Tile requirement failed");

    Ship().SetPosition(49.5f, 49.5f);
    EXPECT_FAILS_WITH(Ship().CellChanged(50.5f, 49.5f), "Out of map");
    EXPECT_FAILS_WITH(Ship().MovingFinished(49.5f, 50.5f), "Out of map");
    // Both refused moves have left the ship at (49.5, 49.5).
    EXPECT_EQ(Ship().PosX() + Ship().PosY(), 99);
}

TEST_F(Voyages, AnIslandRisesAheadAndSinksAsternWithAllThatIsOnIt) {
    // The whole chart is tile 8, which has no requirement, and the roamer's region is 8 as well.
    // With a probability of 1 it rises at the first change of cell.
    StartWorld(R"({"map0": [2500, 8], "map-tiles": {"8": {}},
        "traveling": {"probability": 1, "spawnDistance": 3, "destroyDistance": 6, "checkBetweenDistance": 1},
        "map-points": {"roamer": {"type": "Location", "region": 8, "choice": {"type": "simple", "path": "locations.isle"}}}})");
    EXPECT_EQ(Point("roamer").Serialize().ToText(), R"({"x":0.0,"y":0.0,"vis":false,"visited":false})");
    // The course crosses a single cell border, at x 31, so there is one round of draws, and the
    // seed goes up by one for each draw.
    Ship().Start(30.5f, 40.5f, 31.25f, 40.5f);
    const int seed = ModelAt<IRandom>("random.map").GetSeed();
    Sail(4);
    EXPECT_EQ(ModelAt<IRandom>("random.map").GetSeed(), seed + 4)
        << "the weather, the chance, the heading, the pick";
    SaveAndReload();

    auto& roamer = Point<LocationMapPoint>("roamer");
    ASSERT_TRUE(roamer.IsVisible());
    // The ship heads east from x 31 and the spawn distance is 3, so an island ahead lies beyond
    // 33.
    EXPECT_GT(roamer.X(), 33);
    // A spot 0.9 away is closer than the checkBetweenDistance of 1 and so is not free.
    EXPECT_FALSE(Ship().HasFreeSpace(roamer.X() + 0.9f, roamer.Y()));

    Ship().SetPosition(roamer.X(), roamer.Y());
    Enter("roamer");
    EXPECT_TRUE(Deref(roamer.GetLocation()->InnerMapPoint()).IsInCell(Ship().CellX(), Ship().CellY()));
    // Going through the cellar and back to the ship leaves the island visited and with an
    // encounter behind it, so that the sinking below has something to clear.
    Enter("cellar");
    Enter("ship");

    // The event is heard at the collection of map points, not at the roamer itself.
    Listen(Child<IModel>(BlEntityId::MapPoints), roamer.Categories().HidOnMap, "hid");
    Ship().SetPosition(49.5f, 40.5f);
    Ship().ProcessLocations();
    EXPECT_THAT(TakeEvents(), ElementsAre("hid"));
    EXPECT_FALSE(roamer.IsVisible() || roamer.Visited());
    EXPECT_FALSE(Ship().HasFreeSpace(roamer.X(), roamer.Y())) << "a hidden island keeps its place";
    EXPECT_EQ(roamer.GetLocation()->Serialize().ToText(),
              R"({"hash":0,"items":[],"c":false,"d-o":[],"enemies":[]})");
    EXPECT_EQ(ModelAt<InstanceCollection>("enemies.rat").Count(), 0);
    EXPECT_EQ(ModelAt<InstanceCollection>("encounters.cellar").Count(), 0);
}

} // namespace
} // namespace Saltwake::Models
