/*
 * Checks how level graphs become rooms on a grid. StartGraph replaces the cellar's graph with a
 * small one written in the test, while Generate lays out an encounter from fixed seeds. The
 * helpers judge a layout from outside, by room areas, adjoining doors and reachability. Seeds are
 * compared before and after as a count of random draws, so a test reads them before it enters the
 * encounter.
 */
#include "Model/Game.Models/Geometry/BLIntersectionUtil.h"
#include "Model/Game.Models/Geometry/RectInt32.h"
#include "Model/Game.Models/Levels/RoomGroupDescription.h"
#include "tests/Model/Game.Models/WorldMap/WorldMapTest.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

// The offset shifts the area away from the room's anchor: a room at x 2 with an offset of -1
// begins at x 1.
RectInt32 AreaOf(const EncounterRoom& room) {
    const RoomDescription& shape = room.Description;
    return {room.X + shape.XOffset, room.Y + shape.YOffset, shape.Width, shape.Height};
}

// Rooms are joined by a shared teleport or by used doors exactly one cell apart. A door at (1, 0)
// of a room at (0, 0) meets a door at (0, 0) of a room at (2, 0).
bool AreJoined(const EncounterRoom& one, const EncounterRoom& other) {
    const std::string teleport = one.Description.Node().GetString("teleportId");
    if (!teleport.empty() && teleport == other.Description.Node().GetString("teleportId")) return true;
    for (const Vector2Int& door : one.UsedDoors) {
        for (const Vector2Int& otherDoor : other.UsedDoors) {
            if (std::abs(one.X + door.x - other.X - otherDoor.x) +
                    std::abs(one.Y + door.y - other.Y - otherDoor.y) ==
                1)
                return true;
        }
    }
    return false;
}

// Expects at least one room. The list of reached rooms is also the queue, so it is walked by
// index: it grows during the loop, which would invalidate iterators.
size_t CountReachable(const std::vector<Ref<EncounterRoom>>& rooms) {
    std::vector<EncounterRoom*> reached{rooms[0]};
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const auto& room : rooms) {
            if (std::ranges::count(reached, room.Get()) == 0 && AreJoined(*reached[i], *room))
                reached.push_back(room);
        }
    }
    return reached.size();
}

class Layouts : public WorldMapTest {
protected:
    /// Gives the cellar a graph of boxes, each node written as its links.
    void StartGraph(std::string_view links, std::string_view otherData = "{}") {
        Json graph = Json::Parse(links);
        for (auto& [key, node] : graph.EditObject()) {
            // A node that names its own room group keeps it.
            if (!node.Find("rg")) node.EditObject().Set("rg", "room-groups.box");
        }
        const std::string patch =
            R"({"level-graphs": {"own": {"graph": )" + graph.ToText() +
            R"(}}, "level-graph-groups": {"cellar": {"choice": {"path": "level-graphs.own"}}}})";
        // The graph goes over the other data, so the cellar uses it whatever that data says.
        StartWorld(ShippedData::Patched(Json::Parse(otherData), patch).ToText());
    }

    // Both generators are seeded anew, so equal seeds must give equal rooms. The larger product
    // fits an int up to seed 20505. Finish frees the fight for the next call, and the encounter
    // can still be read afterwards.
    Encounter& Generate(int seed) const {
        ModelAt<IRandom>("random.encounter").SetSeed(seed * 7919);
        ModelAt<IRandom>("random.rooms").SetSeed(seed * 104729);
        Encounter& encounter = ModelAt<EncounterInstanceCollection>("encounters.cellar").AddChild();
        Fight().StartEncounter(encounter, true);
        Fight().Finish();
        return encounter;
    }

    std::vector<Vector2Int> Anchors() const {
        std::vector<Vector2Int> anchors;
        for (const auto& room : EnterEncounter().Rooms()) anchors.emplace_back(room->X, room->Y);
        return anchors;
    }
};

TEST_F(Layouts, EveryShippedGraphLaysOutWholeAndAlikeForTheSameSeed) {
    for (const auto& [key, entry] : ShippedData::GameData()["level-graphs"].AsObject()) {
        StartWorld(R"({"level-graph-groups": {"cellar": {"choice": {"path": "level-graphs.)" + key +
                   R"("}}}})");
        for (int seed = 0; seed < 200; ++seed) {
            SCOPED_TRACE(key + ", seed " + std::to_string(seed));
            Encounter& encounter = Generate(seed);
            const auto& rooms = encounter.Rooms();
            ASSERT_EQ(rooms.size(), entry["graph"].AsObject().size());
            ASSERT_EQ(CountReachable(rooms), rooms.size());

            int exits = 0;
            for (size_t i = 0; i < rooms.size(); ++i) {
                exits += rooms[i]->Description.Node().GetNode("marks").HasKey("ExitPoint");
                // Comparing only with earlier rooms checks each pair once and never a room with
                // itself.
                for (size_t j = 0; j < i; ++j)
                    ASSERT_FALSE(AreaOf(*rooms[i]).IntersectsWith(AreaOf(*rooms[j])));
            }
            ASSERT_EQ(exits, 1);
            // The second encounter is built from scratch, so equality here rests on the seeds
            // alone.
            ASSERT_EQ(Generate(seed).Serialize()["rooms"], encounter.Serialize()["rooms"]);
        }
    }
}

TEST_F(Layouts, EveryShippedEncounterIsPopulated) {
    Start();
    for (EncounterInstanceCollection& instances :
         Child<EncounterCollection>(BlEntityId::Encounters).GetSortedCollection()) {
        Fight().StartEncounter(instances.AddChild(), true);
        const auto hasEnemies = [](const auto& room) { return !room->Enemies.empty(); };
        EXPECT_TRUE(std::ranges::any_of(Fight().Current()->Rooms(), hasEnemies)) << instances.Key();
        Fight().Finish();
    }
}

TEST_F(Layouts, SidesAreJoinedInOrderAndUnlinkedNodesStandApart) {
    StartGraph(R"({"0:0": {"r": "r", "l": "l", "d": "d", "u": "u"}, "r": {}, "l": {}, "d": {}, "u": {},
                   "z": {}, "x": {"r": "y"}, "y": {}})");
    using Cell = Vector2Int;
    const int seed = ModelAt<IRandom>("random.encounter").GetSeed();
    // Neighbours follow a fixed order of sides and not the order of the links in the text.
    // Unlinked parts begin 1000 cells apart, and x with its neighbour y comes before z although z
    // is written first.
    EXPECT_THAT(Anchors(), ElementsAre(Cell(0, 0), Cell(0, -2), Cell(0, 2), Cell(-2, 0), Cell(2, 0),
                                       Cell(1000, 0), Cell(1002, 0), Cell(2000, 0)));
    // There are four joins around the first room and one between x and y; each draw moves the seed
    // by one, which makes 10.
    EXPECT_EQ(ModelAt<IRandom>("random.encounter").GetSeed(), seed + 2 * 5)
        << "two doors are drawn for each join";

    StartGraph(R"({"0:0": {}, "1:0": {}})");
    // Unlike z above, the unlinked node 1:0 gets no room.
    EXPECT_THAT(Anchors(), ElementsAre(Cell(0, 0)));
}

TEST_F(Layouts, ARoomThatCollidesOrLacksADoorGivesWayToAnother) {
    // The middle room must fit beside the first and lead on to a third. The wide room collides and
    // the dead end has only a left door, yet together they hold 2000 of the 2001 weight. Hollow
    // reaches as far left as wide does, but its map lets it fit.
    StartGraph(R"({"0:0": {"r": "1:0"}, "1:0": {"rg": "room-groups.mixed", "r": "2:0"}, "2:0": {}})", R"({
        "rooms": {"wide": {"::": "box", "xo": -1}, "deadEnd": {"w": 1, "h": 1, "map": [1], "doors": {"left": [{}]}},
                  "hollow": {"::": "box", "w": 3, "xo": -1, "map": [0, 1, 1, 2, 1, 1]}},
        "room-groups": {"mixed": {"random": "random.rooms",
                                  "choice": [["rooms.wide", 1000], ["rooms.deadEnd", 1000], ["rooms.hollow", 1]]}}})");
    EXPECT_EQ(EnterEncounter().Rooms().at(1)->Description.Key(), "hollow");
}

TEST_F(Layouts, TenFailedAttemptsDestroyTheEncounter) {
    // Without a right door, no box can be joined to the next one.
    StartWorld(R"({"rooms": {"box": {"doors": {"right": []}}}})");
    const int seed = ModelAt<IRandom>("random.rooms").GetSeed();
    EXPECT_FAILS_WITH(Enter("cellar"), "CurrentEncounter::StartEncounter/Something went wrong");
    // Each attempt draws once from this generator, so ten attempts move its seed by 10.
    EXPECT_EQ(ModelAt<IRandom>("random.rooms").GetSeed(), seed + 10);
    EXPECT_EQ(ModelAt<InstanceCollection>("encounters.cellar").Count(), 0);
    // The hash that the failed encounter took is not given back.
    EXPECT_EQ(Fight().Serialize().ToText(), R"({"ra":false,"lh":1})");
}

TEST_F(Layouts, AGraphThatIsNoTreeFailsAndLeavesAPlayerThatCanGoOn) {
    // The first graph links back to its start, and the second reaches the same node from two
    // sides.
    for (const auto graph :
         {R"({"0:0": {"r": "a"}, "a": {"r": "0:0"}})", R"({"0:0": {"r": "a", "l": "a"}, "a": {}})"}) {
        StartGraph(graph);
        EXPECT_FAILS_WITH(Enter("cellar"), "Can't create full encounter from level graph.");
        // Here the instance stays behind as an empty shell with hash 0, so the calls below have to
        // cope with it.
        EXPECT_EQ(ModelAt<EncounterInstanceCollection>("encounters.cellar")["1"].Serialize().ToText(),
                  R"({"hash":0})");

        Pass(100);
        Fight().RunAway();
        Fight().DropItems();
        Enter("ship");
        SaveAndReload();
        EXPECT_FALSE(Fight().Current());
    }
}

TEST(Geometry, EdgesAndCrossings) {
    // Right and bottom edges are exclusive: an area from 0 with width 2 only touches one that
    // begins at 2.
    EXPECT_FALSE((RectInt32{0, 0, 2, 2}.IntersectsWith({2, 0, 1, 1})));
    EXPECT_TRUE((RectInt32{0, 0, 2, 2}.IntersectsWith({1, 1, 1, 1})));
    // The line enters at x 0 and leaves at x 4, but the crossing at 4 is listed first.
    EXPECT_THAT(BLIntersectionUtil::GetVectorIntersectionWithBounds({-2, 1}, {6, 1}, Rect(0, 0, 4, 2)),
                ElementsAre(Vector2(4, 1), Vector2(0, 1)));
}

} // namespace
} // namespace Saltwake::Models
