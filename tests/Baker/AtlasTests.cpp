/*
 * Checks how drawings become atlas entries and texels, how boxes are packed onto pages, and how
 * palette shades are computed. The `AtlasTest` cases write small SVG sources into the fixture's
 * folder, bake them and read back the index and pages. The `Packer` cases call `Pack` directly and
 * share one helper that checks the placement, so each needs to state only its own page counts and
 * groupings.
 */
#include "tests/Baker/BakerTest.h"

#include "Baker/Pictures/Packer.h"
#include "Baker/Pictures/Palette.h"

namespace Saltwake::Baker {
namespace {

using namespace testing;
using AtlasTest = BakerTest;

// At density 3 the 8 by 8 box becomes 24 by 24 texels, and unit and border are tripled as well.
// The pivot is counted from the box's corner: (-8 - -8, 8 - 0) times 3 gives (0, 24).
TEST_F(AtlasTest, StatesGeometryInTexelsAndRepeatsEdgesIntoTheGutter) {
    Write("UI.atlas/Kit.svg", R"(<svg data-density="3" fill="$red">
        <symbol id="Panel" viewBox="-8 0 8 8" data-pivot="-8 8" data-border="1 2 3 4" data-unit="10">
            <use href="#square" x="-8"/>
        </symbol></svg>)");
    BakeWell();
    EXPECT_EQ(Entry("UI", "Panel"), ParseObject(R"({"page": 0, "rect": [2, 2, 24, 24], "pivot": [0, 24],
        "pixelsPerUnit": 30, "density": 3, "border": [3, 6, 9, 12], "opaque": true})"));
    // Column 2 + 0 - 2 = 0 and row 2 + 24 + 1 = 27 lie outside the rect, which ends before 26, so
    // the color there comes from the repeated edge.
    EXPECT_EQ(Texel("UI", "Panel", -2, 1), Red);
}

// The filter changes the markup of `Far` but not its picture, so sharing has to go by texels and
// not by source.
TEST_F(AtlasTest, TrimmingMovesThePivotAndEqualPicturesShareTheirTexels) {
    Write("Props.atlas/Sheet.svg", R"svg(<svg data-density="1" data-trim="true" data-pivot="0 0" fill="$red">
        <defs><filter id="same"><feOffset/></filter></defs>
        <symbol id="Near" viewBox="0 0 64 64"><use href="#square" x="10" y="20"/></symbol>
        <symbol id="Far" viewBox="0 0 64 64"><use href="#square" x="41" y="30" filter="url(#same)"/></symbol>
        <symbol id="Empty" viewBox="0 0 64 64"/></svg>)svg");
    BakeWell();
    // The 8 by 8 square keeps a rim of one texel on each side, hence 10 by 10.
    EXPECT_THAT(AsNumbers(Entry("Props", "Near").at("rect")), ElementsAre(_, _, 10, 10));
    EXPECT_EQ(Entry("Props", "Near").at("rect"), Entry("Props", "Far").at("rect"));
    // A symbol that draws nothing still gets a rect, of a single texel.
    EXPECT_THAT(AsNumbers(Entry("Props", "Empty").at("rect")), ElementsAre(_, _, 1, 1));
    // Both entries have one rect but pivots of their own. For `Far` the rect starts at 40, so 41
    // is the square's first column and 40 the clear rim.
    EXPECT_EQ(Texel("Props", "Far", 41, 30), Red);
    EXPECT_EQ(Texel("Props", "Far", 40, 30), 0u);
    EXPECT_EQ(Texel("Props", "Near", 17, 27), Red);
}

// The square covers 0 to 40 across and, counted from below, 260 to 300. Widened to whole cells
// that is 0 to 48 and 252 to 300, as 21 * 12 = 252.
TEST_F(AtlasTest, ListsThePatchesThatShowOfALargeSpriteAndNoneOfASmallOne) {
    Write("Big.atlas/Sheet.svg", R"svg(<svg data-density="1" data-pivot="0 0" fill="$red">
        <symbol id="Corner" viewBox="0 0 300 300"><rect width="40" height="40"/></symbol></svg>)svg");
    Write("Little.atlas/Sheet.svg", R"svg(<svg data-density="1" data-pivot="0 0" fill="$red">
        <symbol id="Small" viewBox="0 0 100 100"><rect width="40" height="40"/></symbol></svg>)svg");
    BakeWell();
    EXPECT_EQ(ParseObject(Baked("Big.atlas")).at("scanned"), true);
    // From the lower left, in cells of 48 by 12 texels, a cell showing where its rim does.
    EXPECT_EQ(Entry("Big", "Corner").at("patches"), ParseObject(R"({"p": [[0, 252, 48, 300]]})").at("p"));
    EXPECT_FALSE(Entry("Little", "Small").contains("patches"));
}

TEST_F(AtlasTest, RefusesASpriteLargerThanAPage) {
    // No density is given, and the error shows two texels to a unit: 1024 by 2 becomes 2048 by 4.
    Write("Sky.atlas/Wide.svg", R"(<svg viewBox="0 0 1024 2"/>)");
    EXPECT_THAT(Bake(Settings).Errors, ElementsAre(HasSubstr("Sky.atlas: Wide: 2048 by 4 texels")));
}

// Expects each box to end within its page and the limit, and compares each pair once, the later
// box against the earlier ones.
void ExpectOnTheirPagesAndApart(const std::vector<glm::ivec2>& boxes, const Packing& packing, int limit) {
    for (size_t index = 0; index < boxes.size(); ++index) {
        const auto& [page, corner] = packing.Places[index];
        const glm::ivec2 end = corner + boxes[index];
        EXPECT_LE(end.x, std::min(packing.PageSizes[page].x, limit));
        EXPECT_LE(end.y, std::min(packing.PageSizes[page].y, limit));
        for (size_t other = 0; other < index; ++other) {
            const glm::ivec2 start = packing.Places[other].Corner;
            // Boxes that merely touch count as apart: one that ends at 40 and one that starts at
            // 40 pass.
            const bool apart = packing.Places[other].Page != page || start.x >= end.x || start.y >= end.y ||
                               start.x + boxes[other].x <= corner.x || start.y + boxes[other].y <= corner.y;
            EXPECT_TRUE(apart) << index << " and " << other;
        }
    }
}

TEST(Packer, BoxesStayOnTheirPagesAndApart) {
    std::vector<glm::ivec2> boxes;
    for (int index = 0; index < 120; ++index) {
        // The remainders give a fixed but irregular mix, 5 to 124 wide and 5 to 94 high; index 1
        // is 42 by 58. Together they cover more than one page of 512 by 512, so two pages is the
        // least possible.
        boxes.emplace_back(5 + index * 37 % 120, 5 + index * 53 % 90);
    }
    const Packing packing = Pack(boxes, 512);
    EXPECT_THAT(packing.PageSizes, SizeIs(2));
    ExpectOnTheirPagesAndApart(boxes, packing, 512);
}

TEST(Packer, FillsTheRoomBesideTallBoxesOnAPage) {
    // On shelves, the small ones would lie in a row at the foot of the tall ones, under a strip of nothing.
    std::vector<glm::ivec2> boxes{{40, 400}, {40, 380}};
    for (int index = 0; index < 60; ++index) {
        boxes.emplace_back(30 + index % 3 * 10, 24 + index % 4 * 6);
    }
    long area = 0;
    for (const glm::ivec2& box : boxes) area += box.x * box.y;
    const Packing packing = Pack(boxes, 512);
    ASSERT_THAT(packing.PageSizes, SizeIs(1));
    ExpectOnTheirPagesAndApart(boxes, packing, 512);
    // The boxes cover 110400 texels, so the page has to stay below 138000, which leaves at most a
    // fifth of it empty.
    EXPECT_LT(packing.PageSizes[0].x * packing.PageSizes[0].y, area * 5 / 4);
}

TEST(Packer, KeepsEachGroupOnAPageOfItsOwn) {
    // Eight large boxes of two groups in turn, which the tallest-first order alone would mix, and small ones
    // that would fit beside them, but are not drawn with them.
    std::vector<glm::ivec2> boxes(8, {100, 100});
    std::vector<int> groups = {0, 1, 0, 1, 0, 1, 0, 1};
    boxes.resize(20, {40, 40});
    groups.resize(20, -1);
    // Four boxes of 100 fill 200 by 200 of a page and leave a strip of 56, where a box of 40 would
    // fit. The group -1 stands for none.
    const Packing packing = Pack(boxes, 256, groups);
    EXPECT_THAT(packing.PageSizes, SizeIs(3));
    ExpectOnTheirPagesAndApart(boxes, packing, 256);
    for (size_t index = 2; index < 8; ++index) {
        // Boxes 0 and 1 are the first of their groups, so `index % 2` finds the box to compare
        // with.
        EXPECT_EQ(packing.Places[index].Page, packing.Places[index % 2].Page) << index;
    }
    EXPECT_NE(packing.Places[0].Page, packing.Places[1].Page);
    for (size_t index = 8; index < 20; ++index) {
        EXPECT_EQ(packing.Places[index].Page, 2u) << index;
    }

    // A group larger than a page is spread over pages like boxes of none.
    const Packing spread = Pack(std::vector<glm::ivec2>(6, {200, 200}), 256, std::vector<int>(6, 0));
    // Two boxes of 200 cannot stand side by side in 256, so each takes a page although all are of
    // one group.
    EXPECT_THAT(spread.PageSizes, SizeIs(6));
}

TEST(Packer, LetsGroupsShareAPageAndKeepsEachWhole) {
    // Three groups of four, each a page's third, in turn: on pages of their own three, shared one, each
    // whole.
    std::vector<glm::ivec2> boxes(12, {60, 60});
    std::vector<int> groups;
    for (int index = 0; index < 12; ++index) groups.push_back(index % 3);
    EXPECT_THAT(Pack(boxes, 256, groups).PageSizes, SizeIs(3));
    const Packing shared = Pack(boxes, 256, groups, GroupPages::Shared);
    // Twelve boxes of 60 fit as four columns by three rows, 240 by 180.
    EXPECT_THAT(shared.PageSizes, SizeIs(1));
    ExpectOnTheirPagesAndApart(boxes, shared, 256);

    // Where they cannot all share one, no group is cut in two: groups of 150 by 120, two to a page at most.
    std::vector<glm::ivec2> large(6, {150, 60});
    const std::vector<int> pairs = {0, 0, 1, 1, 2, 2};
    const Packing apart = Pack(large, 256, pairs, GroupPages::Shared);
    // Two groups stacked are 240 high, and 150 + 150 is wider than 256, so the third group needs
    // another page.
    EXPECT_THAT(apart.PageSizes, SizeIs(2));
    ExpectOnTheirPagesAndApart(large, apart, 256);
    for (size_t index = 0; index < 6; index += 2) {
        EXPECT_EQ(apart.Places[index].Page, apart.Places[index + 1].Page) << index;
    }
}

TEST(Palette, ShadesGrowDarkAndCoolAndLightsBrightAndWarm) {
    Palette palette;
    palette.Define("grey", "#808080");
    palette.Define("shadow", "$grey-1");
    // One step down takes 29 from red and green but only 17 from blue; one step up adds 36 to red
    // and 26 to blue. `$shadow` also shows that a color may be defined through another.
    EXPECT_EQ(palette.Apply("fill:$grey;stroke:$shadow $grey+1"), "fill:#808080;stroke:#63636f #a4a19a");
    EXPECT_THROW(palette.Apply("$grey+4"), std::runtime_error);
}

} // namespace
} // namespace Saltwake::Baker
