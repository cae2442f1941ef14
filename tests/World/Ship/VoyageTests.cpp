/*
 * Checks how the ship travels, what lies along its course and what is written to the save data.
 * The voyage tests start the Traveling model, keep a ShipTravelingService alive while frames are
 * stepped, and read speed and position back from the model. The other tests call the scenery,
 * blocker and hull code directly, without running a voyage. Pauses and blockers are checked
 * through SaveDataService, since they have to outlast a single run.
 */
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Traveling/TravelingDescription.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.WorldShip/FakeMapPoints.h"
#include "World/Game.WorldShip/MapTileViewDescription.h"
#include "World/Game.WorldShip/RouteScenery.h"
#include "World/Game.WorldShip/ShipTravelingService.h"
#include "World/Game.WorldShip/ShipView.h"
#include "tests/World/Support/WorldTest.h"

#include <cmath>

namespace Saltwake::WorldShip {
namespace {

class Voyage : public WorldTest {
protected:
    Traveling& Ship() { return GetPlayer().GetChild<Traveling>(BlEntityId::Traveling); }
};

TEST_F(Voyage, TheSpeedRisesHoldsAndFallsByTheDescriptionThenCreepsToTheEnd) {
    StartPlayer();
    Traveling& ship = Ship();
    // The test calls nothing on the service but Drop; it has to exist while the frames are
    // stepped.
    const auto service = New<ShipTravelingService>(GetPlayer());
    // Twenty units are enough for the ship to reach full speed before it has to slow down.
    ship.Start(ship.PosX(), ship.PosY(), ship.PosX() + 20, ship.PosY());
    const float a = ship.Description().Acceleration;
    const float full = ship.GetFullSpeed();

    StepSeconds(1);
    EXPECT_NEAR(ship.Speed(), a * 1, a * 0.1f);
    float top = 0;
    // The comma expression first raises top to the present speed and then compares, so the wait
    // ends at the first frame that is slower than the best so far.
    StepUntil([&] { return (top = std::max(top, ship.Speed())), ship.Speed() < top; }, 400);
    EXPECT_NEAR(top, full, 0.001f);
    StepUntil([&] { return ship.IsFinished(); }, 400);
    EXPECT_EQ(ship.Speed(), 0);
    EXPECT_NEAR(ship.PosX(), ship.EndPointX(), 0.05f);
    service->Drop();
}

TEST_F(Voyage, AShortVoyagePeaksBelowCruiseSpeed) {
    StartPlayer();
    Traveling& ship = Ship();
    const auto service = New<ShipTravelingService>(GetPlayer());
    ship.Start(ship.PosX(), ship.PosY(), ship.PosX() + 0.3f, ship.PosY());
    const float a = ship.Description().Acceleration;
    const float d = ship.Description().Deceleration;
    // Speeding up to v takes v² / 2a and slowing down takes v² / 2d. Setting their sum to the
    // distance of 0.3 gives this peak. With a and d both 1, it would be the root of 0.3, about
    // 0.55.
    const float peak = std::sqrt(2 * a * d * 0.3f / (a + d));
    float top = 0;
    StepUntil([&] { return (top = std::max(top, ship.Speed())), ship.IsFinished(); }, 100);
    EXPECT_NEAR(top, peak, 0.01f);
    EXPECT_LT(top, ship.GetFullSpeed());
    service->Drop();
}

TEST_F(Voyage, APauseIsNotedUntilTheVoyageGoesOnOrEnds) {
    StartPlayer();
    Traveling& ship = Ship();
    const auto service = New<ShipTravelingService>(GetPlayer());
    // Asks the save data and not the ship, because the note has to survive the end of the run.
    const auto paused = [] {
        return SaveDataService::CheckKey("Map", Traveling::PrimaryKey, Traveling::PauseKey);
    };
    ship.Start(ship.PosX(), ship.PosY(), ship.PosX() + 0.5f, ship.PosY());
    StepSeconds(0.5f);
    ship.PauseMoving();
    EXPECT_TRUE(paused());
    ship.ContinueMoving();
    EXPECT_FALSE(paused());
    // This second pause is left standing, so that the end of the voyage has something to clear.
    ship.PauseMoving();
    // A paused ship coasts on to its end, and the end forgets the pause.
    StepUntil([&] { return ship.IsFinished(); }, 100);
    EXPECT_FALSE(paused());
    // A pause that an earlier run left behind ends with a voyage begun with the hero aboard.
    SaveDataService::CreateKey("Map", Traveling::PrimaryKey, Traveling::PauseKey);
    ship.Start(ship.PosX(), ship.PosY(), ship.PosX() + 0.5f, ship.PosY());
    EXPECT_FALSE(paused());
    service->Drop();
}

TEST_F(Voyage, AwayFromTheShipTheSpeedIsHeldAtNought) {
    // The state puts the hero at a map point, so the ship is under way with nobody aboard.
    StartPlayer("{}", R"({"current-map-point": {"current": "map-points.1"}})");
    Traveling& ship = Ship();
    const auto service = New<ShipTravelingService>(GetPlayer());
    ship.Start(ship.PosX(), ship.PosY(), ship.PosX() + 5, ship.PosY());
    // Read after Start and compared exactly: the ship may not creep at all.
    const float x = ship.PosX();
    StepSeconds(1);
    EXPECT_EQ(ship.Speed(), 0);
    EXPECT_EQ(ship.PosX(), x);
    service->Drop();
}

TEST_F(Voyage, EachIslandGetsTheCaseOfWhereItLiesOnTheCourse) {
    StartPlayer();
    Traveling& ship = Ship();
    ship.SetPosition(10, 10);
    // Spawns nothing, as only the kind of case is of interest here.
    const BackgroundCaseBase::Spawner none = [](const std::string&) { return Ref<SceneObject>(); };
    struct Case {
        Vector2 end;
        Vector2 island;
        const char* kind;
    };
    // The courses start at (10, 10). In the last one x changes by 0.00005 over 10 in y, a slope of
    // 200,000, and the island on the way still has to be found.
    const Case cases[] = {
        {{20, 10}, {15, 10}, "Across"},        // on the line, ahead, nearer than the end
        {{20, 10}, {5, 10}, ""},               // behind
        {{20, 10}, {25, 10}, ""},              // beyond the end
        {{20, 10}, {15, 13}, ""},              // too far off the line
        {{20, 10}, {10.2f, 10}, "Leave"},      // the ship starts in its zone
        {{20, 10}, {19.8f, 10}, "In"},         // the voyage ends in its zone
        {{10.00005f, 20}, {10, 15}, "Across"}, // straight up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.island.x << "," << c.island.y);
        ship.SetPosition(10, 10);
        ship.Start(10, 10, c.end.x, c.end.y);
        const auto island = New<FakeMapPoint>(c.island.x, c.island.y, "MapBackgrounds/AmbientBack01");
        const Ref<BackgroundCaseBase> made = MakeBackgroundCase(ship, *island, none);
        // No object means that the island gets no scenery. "In" is what remains when neither cast
        // fits, so a further kind of case would be named "In" here as well.
        const std::string kind = !made                                                 ? ""
                                 : dynamic_cast<AcrossZoneBackgroundCase*>(made.Get()) ? "Across"
                                 : dynamic_cast<LeaveZoneBackgroundCase*>(made.Get())  ? "Leave"
                                                                                       : "In";
        EXPECT_EQ(kind, c.kind);
        if (made) made->Drop();
    }
}

TEST_F(Voyage, ABlockerIsSavedWithThreeDecimalsAndForgottenWhenHidden) {
    StartPlayer();
    // With an empty first argument the blocker makes up its own guid, and that guid is the key it
    // is saved under.
    BlockerMapPoint blocker("", 12.5f, 3, "Ship/Blockers/Ice", "map-tiles.1", "1");
    EXPECT_EQ(blocker.Guid().size(), 22u);
    blocker.ShowOnMap();
    EXPECT_EQ(SaveDataService::ReadKey(BlockerMapPoint::Area, BlockerMapPoint::PrimaryKey, blocker.Guid()),
              "12.500^3.000^map-tiles.1");
    blocker.HideOnMap();
    EXPECT_FALSE(
        SaveDataService::CheckKey(BlockerMapPoint::Area, BlockerMapPoint::PrimaryKey, blocker.Guid()));
}

TEST_F(Voyage, ASavedBlockerIsReadBackAndOneThatCannotBeIsLetGo) {
    StartPlayer();
    // The saved text holds x, y and the tile's path but no asset. The asset is found through the
    // tile's view description, so the binding has to come before Read.
    ViewBag::Bind<MapTileDescription, MapTileViewDescription>();
    const Ref<BlockerMapPoint> read = BlockerMapPoint::Read(GetPlayer(), "guid", "12.500^3.000^map-tiles.1");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Guid(), "guid");
    EXPECT_EQ((Vector2{read->X(), read->Y()}), (Vector2{12.5f, 3}));
    EXPECT_EQ(read->Asset(), "Ship/Blockers/Ice");
    EXPECT_EQ(read->TileKey(), "1");
    // A damaged file, or game data that has changed since, would otherwise stop every later visit to the
    // deck.
    for (const std::string_view text :
         {"", "12.5^3", "x^3^map-tiles.1", "nan^3^map-tiles.1", "1^2^map-tiles.none",
          "1^2^no-such-collection.1", "1^2^heroes.captain", "1^2^"}) {
        // In turn: no text, a missing field, a word for a number, a NaN, an unknown tile, an
        // unknown collection, an entry that is not a tile, and an empty path. Each gives null and
        // not an exception.
        SCOPED_TRACE(text);
        EXPECT_FALSE(BlockerMapPoint::Read(GetPlayer(), "guid", text));
    }
}

TEST_F(Voyage, TheHullGrowsOutwardFromTheMiddleAndAlwaysLooksTheSame) {
    // Parts are 10 apart and centred on 0. An odd count starts with the middle part, an even one
    // with the pair at 5 and -5, and the right side comes before the left.
    EXPECT_EQ(ShipView::HullPartPositions(1), (std::vector<float>{0}));
    EXPECT_EQ(ShipView::HullPartPositions(2), (std::vector<float>{5, -5}));
    EXPECT_EQ(ShipView::HullPartPositions(3), (std::vector<float>{0, 10, -10}));
    // Each counter carries its own place in the sequence, so two that start at 0 must yield the
    // same five parts.
    int first = 0;
    int second = 0;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ShipView::GetRandomPart(first), ShipView::GetRandomPart(second));
}

} // namespace
} // namespace Saltwake::WorldShip
