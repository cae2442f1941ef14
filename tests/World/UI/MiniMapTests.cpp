/*
 * Checks the minimap from small rooms written as JSON: how one room is drawn, how several are
 * enclosed and how an entity tracks its scene object. SetUp loads the room table, Room places an
 * entry of it in the dungeon, and MiniMapRoom turns that into a picture whose cells are compared
 * one at a time.
 */
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "World/Game.World/UI/MiniMap/MiniMapEntities.h"
#include "World/Game.World/UI/MiniMap/MiniMapSharedSource.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

// A room of 6 by 5 cells whose anchor is the cell (2, 2) from the top left: walls all round, an inner
// pillar, a cave sealed off by it in the corner, a door at each side of which only the right one is used.
constexpr std::string_view Rooms = R"({"rooms": {
  "miniHall": {"w": 6, "h": 5, "xo": -2, "yo": -2,
    "doors": {"right": [{"x": 3, "y": 1, "s": 1}], "left": [{"x": -2, "y": 1, "s": 1}]},
    "map": [1,1,1,1,1,1,
            1,0,0,1,0,1,
            1,0,0,1,1,1,
            1,0,0,0,0,1,
            1,1,1,1,1,1]},
  "miniWall": {"::": "miniHall", "map": [1,1,1,1,1,1, 1,1,1,1,1,1, 1,1,1,1,1,1, 1,1,1,1,1,1, 1,1,1,1,1,1]}
}})";

class MiniMap : public WorldTest {
protected:
    void SetUp() override { StartPlayer(Rooms); }

    // The key must name an entry of the table loaded in SetUp. The doors text is spliced in as raw
    // JSON, so it must be an array; the default is a room with no used door.
    Ref<EncounterRoom> Room(std::string_view key, int x, int y, std::string_view doors = "[]") {
        const std::string node =
            fmt::format(R"({{"x": {}, "y": {}, "room": "rooms.{}", "doors": {}}})", x, y, key, doors);
        return New<EncounterRoom>(RawNode(Json::Parse(node)), GetPlayer());
    }

    /// The colour of a cell of the picture, counted from the room's top row.
    static Color At(const MiniMapRoom& room, int column, int row) {
        // Picture rows count from the bottom, so the row is flipped: in a picture 5 high, row 1 is
        // read at 5 - 1 - 1 = 3.
        return room.Picture().At(column, room.Picture().Height() - 1 - row).ToColor();
    }
    // Both colours are reduced to pixels first, so rounding lost in the picture does not count as
    // a difference.
    static bool Same(Color a, Color b) { return Pixel::From(a) == Pixel::From(b); }
};

TEST_F(MiniMap, ARoomIsFilledFromItsAnchorAndOnlyItsUsedDoorsAreCut) {
    // Doors are given relative to the anchor: (2, 2) plus (3, 1) is the cell (5, 3) on the right
    // wall. The unused left door at (-2, 1) would be the cell (0, 3).
    const auto room = New<MiniMapRoom>(*Room("miniHall", 0, 0, "[3, 1]"));
    struct Case {
        int Column, Row;
        Color Expected;
        const char* What;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, 0, MiniMapRoom::SolidColor, "a wall"},
             {2, 2, MiniMapRoom::FillColor, "the anchor"},
             {1, 1, MiniMapRoom::FillColor, "open space by the anchor"},
             {4, 3, MiniMapRoom::FillColor, "open space round the pillar's foot"},
             {4, 1, Color::Clear(), "the sealed cave, which the fill cannot reach"},
             {5, 3, MiniMapRoom::FillColor, "the used right door, cut through the wall"},
             {5, 4, MiniMapRoom::SolidColor, "the wall below the door"},
             {0, 3, MiniMapRoom::SolidColor, "the left door, which leads nowhere"},
         }) {
        SCOPED_TRACE(c.What);
        EXPECT_TRUE(Same(At(*room, c.Column, c.Row), c.Expected));
    }
}

// The miniWall entry takes its size, offsets and doors from miniHall and replaces only the map.
// With the anchor itself solid the fill has nowhere to start, yet the door cell (5, 3) must still
// be cut.
TEST_F(MiniMap, ARoomWithASolidAnchorGetsNoFillButItsDoors) {
    const auto room = New<MiniMapRoom>(*Room("miniWall", 0, 0, "[3, 1]"));
    EXPECT_TRUE(Same(At(*room, 2, 2), MiniMapRoom::SolidColor));
    EXPECT_TRUE(Same(At(*room, 5, 3), MiniMapRoom::FillColor));
}

TEST_F(MiniMap, TheDungeonRectangleHoldsEveryRoom) {
    // Rooms lie at their anchor plus their offsets: (-2, -2) to (4, 3), and (8, 1) to (14, 6).
    const std::vector<Ref<MiniMapRoom>> rooms = {New<MiniMapRoom>(*Room("miniHall", 0, 0)),
                                                 New<MiniMapRoom>(*Room("miniHall", 10, 3))};
    // The far corner is exclusive, so the size is a plain difference: 14 - (-2) = 16 wide and 6 -
    // (-2) = 8 high.
    EXPECT_EQ(MiniMapSharedSource::EnclosingRect(rooms), (GridRect{-2, -2, 16, 8}));
    // A lone room away from the origin shows that the origin is not counted in; otherwise the
    // result would start at (0, 0).
    EXPECT_EQ(MiniMapSharedSource::EnclosingRect({rooms[1]}), (GridRect{8, 1, 6, 5}));
}

TEST_F(MiniMap, EntitiesFollowWhatTheyShow) {
    const auto exit = SceneObject::Create("Exit");
    exit->SetPosition({4, 2, 0});
    const auto entity = New<MiniMapExitEntity>(*exit);
    EXPECT_TRUE(entity->Active());
    int disabled = 0;
    entity->Disabled.Add([&] { ++disabled; });
    entity->Disable();
    EXPECT_FALSE(entity->Active());
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(entity->Position(), (Vector3{4, 2, 0}));
    // The entity is dropped while the object it was built on still exists.
    entity->Drop();
    exit->Destroy();
}

} // namespace
} // namespace Saltwake::World
