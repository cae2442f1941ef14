/*
 * Tests figures from the sums up to the finished sprites. The first tests take the parts alone: a
 * skeleton that solves a pose into joints, an animation that runs between keys, a spine that bends
 * a path, and cloth that trails its anchor. `FigureTest` then writes a rig, a skin and a piece of
 * gear, bakes figures from them, and reads single texels where the pose puts a limb. Positions
 * have y growing downwards, with the ground at 0.
 */
#include "tests/Baker/BakerTest.h"

#include "Baker/Figures/Cloth.h"
#include "Baker/Figures/Skeleton.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace Saltwake::Baker {
namespace {

using namespace testing;

// Each `at` is an offset from the parent. The hips stand at -20 and the foot 10 + 10 below them,
// at 0; the arm starts at -40 and the hand hangs at -20. Bones with a `control` are the ends of
// limbs that a pose steers directly.
constexpr std::string_view Bones = R"({
    "Hips": {"at": [0, -20]},
    "Arm": {"parent": "Hips", "at": [0, -20]}, "Forearm": {"parent": "Arm", "at": [0, 10]},
    "Hand": {"parent": "Forearm", "at": [0, 10], "control": "hand"},
    "Leg": {"parent": "Hips", "at": [0, 0]}, "Shin": {"parent": "Leg", "at": [0, 10]},
    "Foot": {"parent": "Shin", "at": [0, 10], "control": "foot"}})";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // Solved positions carry rounding errors, so anything nearer than 0.05 counts as equal.
    return glm::distance(arg, glm::vec2(x, y)) < 0.05f;
}

// The pose `rest` is at hand for the keys and the base of each animation: A is 1 and B is 2.
Animation Animate(std::string_view description) {
    return Animation(ParseObject(description), ParseObject(R"({"rest": {"A": 1, "B": 2}})"));
}

TEST(Skeleton, LimbsReachTheirTargetsAndBendTheRightWay) {
    const Skeleton skeleton(ParseObject(Bones), {});
    const auto position = [&](const Pose& pose, const char* bone) {
        return skeleton.Solve(pose)[skeleton.IndexOf(bone)].Position;
    };
    // The hips sink by 8 to -12. The foot takes a position and the hand an angle with a share of
    // its reach: 0.6 of 20 is 12, to the right of the arm at (0, -32). In both limbs the ends are
    // 12 apart and the bones are 10 long, so the middle joint stands sqrt(100 - 36) = 8 off the
    // line between them: the knee forwards at (8, -6), the elbow downwards at (6, -24).
    const Pose crouch = {{"Hips", {0, 0, 8}}, {"Foot", {0, 0}}, {"Hand", {90, 0.6f}}};
    EXPECT_THAT(position(crouch, "Foot"), IsAt(0, 0));
    EXPECT_THAT(position(crouch, "Shin"), IsAt(8, -6));
    EXPECT_THAT(position(crouch, "Hand"), IsAt(12, -32));
    EXPECT_THAT(position(crouch, "Forearm"), IsAt(6, -24));

    // The leg starts at (0, -20) and is 20 long, so a target 300 away is met only in its
    // direction.
    EXPECT_THAT(position({{"Foot", {300, -20}}}, "Foot"), IsAt(20, -20)) << "a limb never stretches";
    // The whole figure turns about (0, -20), where the hips rest, and a foot that was not posed
    // goes with it.
    EXPECT_THAT(position({{"figure", {90}}}, "Foot"), IsAt(20, -20));
}

TEST(Animation, EachChannelRunsThroughItsOwnKeys) {
    // The first case gives B a key between those of A, which must not break A's run: 8 * 1/4 = 2.
    // Half way, `in` has covered a quarter and `out` three quarters. A channel keeps its last
    // value after its last key, unless the animation loops: then frame 5 is half way from 8 at
    // frame 2 back to 0 at frame 8. A channel without keys takes the base, and a value beside a
    // named pose overrides it.
    const struct {
        const char* Keys;
        float Frame;
        float Expected;
    } cases[] = {
        {R"("keys": {"0": {"A": 0}, "1": {"B": 9}, "4 linear": {"A": 8}})", 1, 2},
        {R"("keys": {"0": {"A": 0}, "4 in": {"A": 8}})", 2, 2},
        {R"("keys": {"0": {"A": 0}, "4 out": {"A": 8}})", 2, 6},
        {R"("keys": {"0": {"A": 0}, "4 hold": {"A": 8}})", 3.9f, 0},
        {R"("keys": {"0": {"A": 0}, "2": {"A": 8}, "4": {"A": 8}})", 3, 8},
        {R"("keys": {"0": {"A": 0}, "2": {"A": 8}})", 5, 8},
        {R"("keys": {"0": {"A": 0}, "2": {"A": 8}}, "loop": true)", 5, 4},
        {R"("keys": {"0": {"B": 0}}, "base": "rest")", 3, 1},
        {R"("keys": {"0": {"pose": "rest", "A": 7}})", 0, 7},
    };
    for (const auto& [keys, frame, expected] : cases) {
        // Doubled braces are literal ones for the formatter; the single pair takes the keys.
        const Animation animation = Animate(fmt::format(R"({{"frames": 8, {}}})", keys));
        EXPECT_FLOAT_EQ(animation.PoseAt(frame).at("A").at(0), expected) << keys;
    }
    // Keys have to stand in the order of their frames, and an easing has to be a known one.
    EXPECT_THROW(Animate(R"({"keys": {"2": "rest", "1": "rest"}})"), std::runtime_error);
    EXPECT_THROW(Animate(R"({"keys": {"0 bouncy": "rest"}})"), std::runtime_error);
}

TEST(Spine, BendsAPathWithoutMovingItsEnds) {
    // The spine goes down 10 and then right 10, with the 4 rounding its corner: the point at the
    // corner itself is drawn in to (1, 9).
    const Spine spine({{0, 0}, {0, 10}, {10, 10}}, 4);
    // The path runs 1 to the right of the straight spine. This offset turns with the spine, so at
    // the far end it points up: (10, 10) becomes (10, 9).
    const Outline outline = FlattenPath("m1 0v20").at(0);
    EXPECT_THAT(spine.Bend(outline.Points.front()), IsAt(1, 0));
    EXPECT_THAT(spine.Bend(outline.Points.back()), IsAt(10, 9));
    EXPECT_THAT(spine.Bend({0, 10}), IsAt(1, 9));
    EXPECT_THROW(FlattenPath("M0 0A1 1 0 0 0 2 2"), std::runtime_error);
}

TEST(Cloth, TrailsASuddenMoveAndThenSettles) {
    const Animation animation = Animate(R"({"frames": 24})");
    // The anchor stands at x = 20 in all steps, until the loop below replaces those of the first
    // frame with a run from 0 towards 20.
    std::vector<Joint> anchors(24 * Cloth::StepsPerFrame, {{20, -50}});
    for (int step = 0; step < Cloth::StepsPerFrame; ++step) {
        anchors[step].Position.x = 20.0f * step / Cloth::StepsPerFrame;
    }
    const std::vector<Spine> spines = Cloth{.Tip = {0, 30}}.Simulate(anchors, animation);
    // The tip must still lag well behind the anchor, which has reached 20 by now.
    EXPECT_LT(spines[1].Bend({0, 30}).x, 12);
    // At the end the cloth hangs straight again, its tip 30 below the anchor at -50.
    EXPECT_THAT(spines.back().Bend({0, 30}), IsAt(20, -20));
}

// Writes the rig, skin and gear before each test, so that a test adds only its figures. A figure
// written without gear leaves the weapon slot of the skin empty.
class FigureTest : public BakerTest {
protected:
    FigureTest() {
        Write("Art/Rig/Rig.json", fmt::format(R"({{"canvas": [-64, -64, 128, 80], "bones": {}}})", Bones));
        // In frame 0 the arm hangs straight down, in frame 1 it points to the right at full reach.
        // `Armed` holds in frame 1 alone.
        Write("Art/Rig/Moves.json", R"({"animations": {"point": {"frames": 2, "show": {"Armed": [1, 1]},
            "keys": {"0": {"Hand": [0, 1]}, "1": {"Hand": [90, 1]}}}}})");
        // The sleeve is 20 long, as are the two bones of the arm together. Its colour goes by the
        // name `coat`, so that a figure can replace the red.
        Write("Art/Skin.svg", R"(<svg data-colors="coat:$red">
            <g data-limb="Arm"><path fill="$coat" d="M-3 0H3V20H-3Z"/></g><g data-slot="Weapon"/></svg>)");
        // The club goes into the skin's weapon slot, follows the hand, and shows only while
        // `Armed` holds. Its tip lies 8 to the side of the hand.
        Write("Art/Club.svg",
              R"(<svg><g data-slot="Weapon" data-bone="Hand" data-when="Armed" data-point-Tip="8 0">
            <use href="#square" fill="$green"/></g></svg>)");
    }

    // `members` is pasted into the JSON object as it is, so it must be a list of members without
    // the outer braces.
    void WriteFigure(const std::string& name, std::string_view members) const {
        Write(name + ".figure", fmt::format(R"({{"rig": "Art/Rig", "skin": "Art/Skin.svg", {}}})", members));
    }
};

TEST_F(FigureTest, OneSetOfPosesServesFiguresOfOtherColoursBuildsAndGear) {
    WriteFigure("Plain", R"("animations": ["point"])");
    WriteFigure("Tall",
                R"("animations": ["attack=point"], "gear": ["Art/Club.svg"], "colors": {"coat": "$green"},
        "bones": {"Arm": [0, -30]})");
    BakeWell();
    // The arm hangs from -40 to -20, which covers -25. In the next frame it lies along y = -40,
    // from x = 0 to 20.
    EXPECT_EQ(Texel("Plain", "point_0", 0, -25), Red);
    EXPECT_EQ(Texel("Plain", "point_1", 15, -40), Red);
    // This figure's arm starts 30 above the hips, so the same pose has it at y = -50. The hand is
    // then at (20, -50) and the square of the club covers (25, -45).
    EXPECT_EQ(Texel("Tall", "attack_1", 15, -50), Green);
    EXPECT_EQ(Texel("Tall", "attack_1", 25, -45), Green);
    // The pages are blocks that the card takes as they are: whole blocks each way.
    EXPECT_EQ(AsText(ParseObject(Baked("Plain.atlas")).at("pages").at(0)), "Plain-0.tex");
    const auto [width, height] = Engine::BlockTexels::Size(Baked("Plain-0.tex"));
    // The sum of two remainders is 0 only if both are.
    EXPECT_EQ(width % 4 + height % 4, 0);

    // The club is hidden in frame 0, so its tip is not listed there.
    EXPECT_FALSE(Entry("Tall", "attack_0").contains("points"));
    const JsonObject armed = Entry("Tall", "attack_1");
    const std::vector<float> tip = AsNumbers(armed.at("points").at("Tip"));
    const std::vector<float> pivot = AsNumbers(armed.at("pivot"));
    // Taking away the pivot gives the tip as seen from the figure's origin: 20 + 8 to the right,
    // at the height of the arm.
    EXPECT_THAT(glm::vec2(tip[0] - pivot[0], tip[1] - pivot[1]), IsAt(28, -50));
}

TEST_F(FigureTest, FiguresAndAtlasesThatFightTogetherShareTheirPages) {
    WriteFigure("Crew/Plain", R"("animations": ["point"])");
    WriteFigure("Crew/Tall",
                R"("animations": ["attack=point"], "gear": ["Art/Club.svg"], "colors": {"coat": "$green"},
        "bones": {"Arm": [0, -30]})");
    Write("Crew/Gull.atlas/Gull.svg", R"(<svg viewBox="0 0 8 8" fill="$red"><use href="#square"/></svg>)");
    // The members are named as they lie beside this file, without its folder.
    Write("Crew/Crew.pages", R"({"atlases": ["Plain.figure", "Tall.figure", "Gull.atlas"]})");
    BakeWell();
    // One page serves all three; none of them may leave a page of its own.
    EXPECT_THAT(BakedFiles(),
                ElementsAre("Crew/Crew-0.tex", "Crew/Gull.atlas", "Crew/Plain.atlas", "Crew/Tall.atlas"));
    for (const char* atlas : {"Crew/Plain", "Crew/Tall", "Crew/Gull"}) {
        // The wanted list is wrapped in an object because `ParseObject` reads nothing else.
        EXPECT_EQ(ParseObject(Baked(std::string(atlas) + ".atlas")).at("pages"),
                  ParseObject(R"({"p": ["Crew-0.tex"]})").at("p"))
            << atlas;
    }
    EXPECT_EQ(Texel("Crew/Plain", "point_0", 0, -25), Red);
    EXPECT_EQ(Texel("Crew/Tall", "attack_1", 15, -50), Green);
    EXPECT_EQ(Texel("Crew/Gull", "Gull", 0, 0), Red);

    // Left out of the pages again, a figure has its own.
    Write("Crew/Crew.pages", R"({"atlases": ["Tall.figure", "Gull.atlas"]})");
    BakeWell();
    EXPECT_THAT(BakedFiles(), Contains(Path("Crew/Plain-0.tex")));
    EXPECT_EQ(Texel("Crew/Plain", "point_0", 0, -25), Red);
    // The folder is named once too often here, so the path no longer points to an atlas beside the
    // pages.
    Write("Crew/Crew.pages", R"({"atlases": ["Tall.figure", "Crew/Gull.atlas"]})");
    EXPECT_THAT(Bake(Settings).Errors,
                ElementsAre(HasSubstr("should be a figure or an atlas beside the pages")));
}

TEST_F(FigureTest, AMisspeltNameIsAnError) {
    // The misspelt bone matters only to a figure that uses `wave`: the other cases bake with this
    // file in place and report only their own mistake.
    Write("Art/Rig/More.json", R"({"animations": {"wave": {"keys": {"0": {"Hnad": 1}}}}})");
    Write("Art/Hat.svg", R"(<svg><g data-slot="Hat"/></svg>)");
    const std::pair<const char*, const char*> cases[] = {
        {R"("animations": ["piont"])", R"("piont" is missing)"},
        {R"("animations": ["wave"])", R"(wave: there is no bone "Hnad")"},
        {R"("animations": [], "gear": ["Art/Hat.svg"])", R"(Art/Skin.svg: the skin has no slot "Hat")"},
        {R"("animations": [], "colours": {})", R"(unknown key "colours")"},
    };
    for (const auto& [members, message] : cases) {
        WriteFigure("Hero", members);
        // The error names the figure first, even where the mistake lies in the rig or the gear
        // that it uses.
        EXPECT_THAT(Bake(Settings).Errors,
                    ElementsAre(AllOf(StartsWith("Hero.figure: "), HasSubstr(message))));
    }
}

} // namespace
} // namespace Saltwake::Baker
