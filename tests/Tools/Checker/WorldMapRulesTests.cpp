/*
 * Adds a faulty room, level graph, location and map points to the game's data and expects the
 * three world map rules to report them.
 */
#include "Checker/Rules.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Checker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using WorldMapRules = Engine::EngineTest;

TEST_F(WorldMapRules, FindWhatWouldStrandAPlayer) {
    // With xo -1 and w 5 the columns run from x = -1 to 3. The left door at -1 is in the outer
    // wall, but the right one at 2 is a column short of it. The graph's one node names itself in
    // "r", so it forms no tree. The difficulties "0" and "2" pass despite the gap.
    Write("_Data/comp/trial.json", R"({
      "rooms": {"trial": {"w": 5, "h": 9, "xo": -1, "yo": -7,
        "doors": {"left": [{"x": -1, "y": -3, "s": 4}], "right": [{"x": 2, "y": -3, "s": 4}]},
        "marks": {"Low": [1, 0], "High": [2, -4]},
        "map": [1,1,1,1,1, 1,0,0,0,1, 1,0,0,0,1, 1,0,0,0,1, 1,0,0,2,1, 1,0,0,0,1, 1,0,0,0,1, 1,0,0,0,1, 1,1,1,1,1]}},
      "level-graphs": {"trial": {"graph": {"0:0": {"rg": "room-groups.caveArena", "r": "0:0"}}}},
      "locations": {"trial": {"difficulty": {"0": {}, "2": {}, "hard": {}}}},
      "map-points": {"trial": {"::": "ghost1", "region": 99}, "ghostCave3": {"x": 4, "y": 4}}})");

    ContentCheck check;
    // The rules add to one shared check. Its problems are compared in order, and the point "trial"
    // alone causes three of them, as it inherits the links of ghost1.
    for (const auto rule : {CheckChart, CheckRooms, CheckLevels}) rule(check);
    EXPECT_THAT(
        check.Problems(),
        ElementsAre(
            HasSubstr("level-graphs: trial: is no tree"),
            HasSubstr("locations: ghost3: \"ghostCave3\" has a place of its own"),
            HasSubstr("locations: trial: the difficulty \"hard\" is no whole number"),
            HasSubstr("map-points: trial: can never appear"),
            HasSubstr("map-points: trial: shares \"locations.ghost1\" with the island \"ghost1\""),
            HasSubstr("map-points: trial: shares \"map-points.ghostCave1\" with the island \"ghost1\""),
            HasSubstr("rooms: trial: a hero cannot get to High"),
            HasSubstr("rooms: trial: the door \"right\" must be four cells of the outer wall")));
}

} // namespace
} // namespace Saltwake::Checker
