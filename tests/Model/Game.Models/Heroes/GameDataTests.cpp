/*
 * Checks three steps that turn raw data into game data, without a player: reading curves from
 * points, building a projectile's flight from its type, and merging data files into one text. The
 * curves are shared state behind free functions, so their test clears them before preparing its
 * own. The merge reads its files from a map in memory, and its log lines are checked along with
 * its result.
 */
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Projectiles/MovingBehaviourDescription.h"
#include "Model/Game.Models/Repository.h"
#include "tests/Model/Support/ModelTest.h"
#include "tests/Support/LogCapture.h"

namespace Saltwake::Models {
namespace {

TEST(Curves, InterpolateAndGiveTheirLastPointOutside) {
    using enum FuncsEnum;
    using namespace FuncUtil;
    // Prepared curves stay until they are reset, and a second Prepare is refused, so curves left
    // over from before would break the checks that follow.
    Reset();
    EXPECT_THROW(FY(0, Exp), KeyNotFoundError);
    const RawNode funcs = ParseNode(R"({"Exp": {"points": [[0, 0], [10, 100], [20, 500]]},
                                        "Health": {"startX": 1, "startY": 10, "points": [[0, 0], [1, 10]]}})");
    Prepare(funcs);
    EXPECT_THROW(Prepare(funcs), ArgumentError);

    EXPECT_EQ(FY(5, Exp), 50);
    EXPECT_EQ(FY(15, Exp), 300);
    EXPECT_EQ(FY(25, Exp), 500);
    EXPECT_EQ(FX(300, Exp), 15);
    // startX and startY shift the points: 1.5 lies 0.5 along the segment, which gives 5, and 5 +
    // 10 = 15. At 0.5 the curve has not begun, so its last point answers: 10 + 10 = 20.
    EXPECT_EQ(FY(1.5f, Health), 15);
    EXPECT_EQ(FY(0.5f, Health), 20);
    EXPECT_FAILS_WITH(FY(-0.001f, Exp), "x must be greater than 0");
    EXPECT_FAILS_WITH(FX(-1, Exp), "y must be greater than 0");
    EXPECT_FAILS_WITH(FY(1, GoldCost), "No points found");
}

TEST(Flights, AreNamedExactly) {
    const auto create = [](std::string_view text) {
        return MovingBehaviourDescriptionFactory::Create(ParseNode(text));
    };
    const auto flight = create(R"({"type": "TargetPosition", "surface": {"distance": 2}})");
    EXPECT_EQ(flight->Type, MovingBehaviourType::TargetPosition);
    EXPECT_EQ(flight->SurfaceData.Distance, 2);
    EXPECT_EQ(Cast<TargetMovingBehaviourDescription>(flight)->StraightforwardModifier, 1);
    // A number in quotes also selects a type. "7" gets past the parsing and fails in Create
    // instead, since no flight belongs to it.
    EXPECT_TRUE(Is<RadialMovingBehaviourDescription>(create(R"({"type": "2"})")));
    EXPECT_THROW(create(R"({"type": "linear"})"), ArgumentError);
    EXPECT_FAILS_WITH(create(R"({"type": "7"})"), "MovingBehaviourDescriptionFactory::Create");
}

TEST(Composition, KeepsTheFirstValueAndNamesWhatIsBroken) {
    LogCapture log;
    OrderedMap<std::string, std::string> files{
        {"_Data/files", R"({"b": {"files": ["b"]}, "a": {"files": ["a1.json", "a2.json"]}})"},
        {"_Data/a1", R"({"x": {"hp": 10, "tags": [1]}})"},
        {"_Data/a2", R"({"x": {"hp": 20, "mp": 5, "tags": [2, 3]}, "y": {"hp": 1}})"},
        {"_Data/b", "{}"},
        {"_Data/comp/more", R"({"b": {"z": 1}})"},
        {"_Data/comp/stray", R"({"c": {}})"}};
    const auto read = [&](const std::string& address) { return files.At(address); };

    // Both files of "a" hold x: hp stays 10 and tags stay [1] from a1.json, while the missing mp
    // and the new y are added from a2.json.
    EXPECT_EQ(Repository::ComposeRepo(read, {"_Data/comp/more"}).ToText(),
              R"({"a":{"x":{"hp":10,"tags":[1],"mp":5},"y":{"hp":1}},"b":{"z":1}})");
    EXPECT_THAT(log.TakeInfos(), testing::ElementsAre("#Json#<<< Merge Inside Entry >>> a2.json : a : x"));
    EXPECT_FAILS_WITH(Repository::ComposeRepo(read, {"_Data/comp/stray"}), "Key not found: c");

    // An object cannot be merged with the number 10 that a1.json gives for hp. The log has to name
    // the file, as the exception type alone does not tell which one is broken.
    files["_Data/a2"] = R"({"x": {"hp": {}}})";
    EXPECT_THROW(Repository::ComposeRepo(read), InvalidCastError);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("a2.json"));
}

} // namespace
} // namespace Saltwake::Models
