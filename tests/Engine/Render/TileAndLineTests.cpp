/*
 * Spawns tile layers and lines from JSON and compares the colour seen at chosen world points,
 * along with quad and draw-call counts. All tests but the last then change the live component and
 * look again, so redrawing is covered too. Both suites run on the same fixture.
 */
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/TileLayer.h"
#include "tests/Engine/Render/RenderTest.h"

namespace Saltwake::Engine {
namespace {

using Tiles = RenderTest;
using Lines = RenderTest;

TEST_F(Tiles, LieAsTheTemplateDrawsThemAndKeepTheirPlacesAsTheLayerGrows) {
    Write("Red.tile.json", R"({"Sprites": ["White"], "Color": "#f00"})");
    // Rows are listed from the top and Origin names the lowest left cell, so "##" fills cells (0,
    // -1) and (1, -1). With the grid at x = -1, cell (1, -1) spans world x 0 to 1.
    const auto grid = Spawn(R"({"position": [-1, 0], "TileGrid": {},
        "TileLayer": {"Legend": {"#": "Red"}, "Origin": [0, -1], "Rows": ["#.", "##"]}})");
    TileLayer* layer = grid->GetComponent<TileLayer>();
    layer->SetTile({-40, 30}, Assets::Load<Tile>("Red"));
    EXPECT_THAT(Seen(-0.5f, 0.5f), Shows("#f00"));
    EXPECT_THAT(Seen(0.5f, 0.5f), Shows("#000"));
    EXPECT_THAT(Seen(0.5f, -0.5f), Shows("#f00"));
    // Four tiles are set, but the one at (-40, 30) adds no quad.
    EXPECT_EQ(Graphics::Instance().Statistics().Quads, 3);

    const Vector2Int cell = grid->GetComponent<TileGrid>()->WorldToCell({0.5f, -0.5f, 0});
    EXPECT_EQ(grid->GetComponent<TileGrid>()->CellToWorld(cell), Vector3(0, -1, 0));
    layer->SetTile(cell, nullptr);
    EXPECT_THAT(Seen(0.5f, -0.5f), Shows("#000"));
    EXPECT_FAILS_WITH(Spawn(R"({"TileLayer": {"Rows": ["x"]}})"), "legend");
}

TEST_F(Tiles, FollowTheirNeighboursThroughTurnedAndMirroredRules) {
    Write("Ground.tile.json", R"({"Sprites": ["White"], "Rules": [
        {"When": "?.? .## ?#?", "Sprites": ["Corners"], "Mirror": true},
        {"When": "?.? .## ?.?", "Sprites": ["Corners"], "Turn": true}]})");
    TileLayer* layer =
        Spawn(R"({"TileLayer": {"Fill": "Ground", "FillSize": [3, 2]}})")->GetComponent<TileLayer>();
    EXPECT_THAT(Seen(0.25f, 1.75f), Shows("#f00"));
    EXPECT_THAT(Seen(1.25f, 1.75f), Shows("#fff"));
    EXPECT_THAT(Seen(2.75f, 1.75f), Shows("#f00"));

    layer->SetTile({1, 1}, nullptr);
    // Only the cell below is left, so the second rule's filled right side has to turn to the
    // bottom: three quarter turns counterclockwise. That carries the red quarter from upper left
    // to upper right.
    EXPECT_EQ(layer->FaceAt({0, 1}).QuarterTurns, 3);
    EXPECT_THAT(Seen(0.75f, 1.75f), Shows("#f00"));
}

TEST_F(Lines, TaperAndFadeAlongTheirPointsInEitherSpace) {
    LineRenderer* line =
        Spawn(R"({"position": [0, 2], "LineRenderer": {"Points": [[-3, 0], [0, 0], [0, 0], [3, 0]],
        "Width": 2, "EndWidth": 0, "Color": "#f00", "EndColor": "#00f"}})")
            ->GetComponent<LineRenderer>();
    // The doubled point adds no length, so x = 0 is still halfway: the width is 1, the edge lies
    // at y = 2.5, and both colours mix equally.
    EXPECT_THAT(Seen(0, 2.3f), Shows("#800080"));
    EXPECT_THAT(Seen(0, 2.7f), Shows("#000"));
    line->SetInWorldSpace(true);
    EXPECT_THAT(Seen(0, 0.3f), Shows("#800080"));
    line->Points() = {{1, 1}, {1, 1}};
    EXPECT_EQ(DrawCalls(), 0);
}

TEST_F(Lines, RepeatATiledSpriteAroundCorners) {
    Spawn(
        R"({"LineRenderer": {"Points": [[0, 0], [2.5, 0], [2.5, 3]], "Width": 0.5, "Sprite": "Corners", "Stretch": "Tiled"}})");
    // The colours fit one repeat per unit of length: 1.25 is a quarter into a repeat, and so is
    // 2.5 + 1.75 = 4.25 past the corner.
    EXPECT_THAT(Seen(1.25f, 0.1f), Shows("#f00"));
    EXPECT_THAT(Seen(1.75f, -0.1f), Shows("#fff"));
    EXPECT_THAT(Seen(2.4f, 1.75f), Shows("#f00"));
}

} // namespace
} // namespace Saltwake::Engine
