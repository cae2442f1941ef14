/*
 * Checks helpers that stand alone: lookup of scene objects by path, plane geometry, and the
 * encodings of ids, animation curves and streams. The tests share no state, and only the lookup
 * test spawns objects first.
 */
#include "Shell/Game/Utils/SceneSearchUtil.h"
#include "Shell/Game/Utils/SerializeUtils.h"
#include "Shell/Game/Utils/ShortGuidUtil.h"
#include "Shell/Game/Utils/StreamUtil.h"
#include "Shell/Game/Utils/TransformExtension.h"
#include "Shell/Game/Utils/VectorUtils.h"
#include "tests/Shell/Support/ShellTest.h"
#include <sstream>

namespace Saltwake::Game {
namespace {

using Utilities = ShellTest;

// The search enters the first child that bears a name and does not go back: Test/A/C is not found
// because C hangs under the second A. Empty segments are skipped, so A//B leads to A/B.
TEST_F(Utilities, APathTakesTheFirstChildOfEachName) {
    Spawn(R"({"+A": {"+B": {}}, "+A#2": {"+C": {}}})");
    EXPECT_EQ(TransformExtension::GetPath(Deref(SceneSearchUtil::FindSceneObject("Test/A//B"))), "Test/A/B");
    EXPECT_FALSE(SceneSearchUtil::FindSceneObject("Test/A/C"));
    EXPECT_THROW(SceneSearchUtil::FindSceneObject("/"), ArgumentError);
}

TEST_F(Utilities, Geometry) {
    EXPECT_FLOAT_EQ(VectorExtensions::ToAngle(Vector2(0, 1)), 270);
    EXPECT_FLOAT_EQ(VectorExtensions::ToAngle(Vector3(0, 1, 0)), 90);
    EXPECT_FLOAT_EQ(VectorExtensions::FullAngle({1, 0}, {0, -1}), 270);
    // The second pair ends at y = 5, yet the answer is (1, 0): the points define lines, not
    // bounded segments.
    EXPECT_EQ(VectorMathHelper::GetVectorsIntersection({0, 0}, {4, 0}, {1, 5}, {1, 6}), Vector2(1, 0));
    EXPECT_FALSE(VectorMathHelper::GetVectorsIntersection({0, 0}, {4, 0}, {0, 1}, {4, 1}));
    Vector3 step;
    EXPECT_EQ(SmoothDampUtility::SmoothDamp({0, 0, 0}, {8, 0, 0}, step, 1, 2, 0.5f, 1), Vector3(1, 0, 0));
}

TEST_F(Utilities, DataSurvivesItsEncodings) {
    EXPECT_EQ(ShortGuidUtil::Parse("MyIRAFVEd2aImaq7zN3u_w").ToString(),
              "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_THAT(ShortGuidUtil::Generate(), testing::MatchesRegex("[A-Za-z0-9_-]{22}"));

    // The key at time 1 comes first here but is read back at index 1, since the curve orders its
    // keys by time.
    const RawNode keys(Json::Parse("[[1, 2.5, 0, 0, 0.5, 0.25, 3], [0, 0, 0, 1, 0, 0, 0]]"));
    const Curve curve = SerializeUtils::DeserializeAnimationCurve(keys.ToRawNodeArray());
    EXPECT_EQ(SerializeUtils::SerializeAnimationCurve(curve).at(1).ToText(),
              "[1.0,2.5,0.0,0.0,0.5,0.25,3.0]");

    std::istringstream stream("seven seas");
    stream.ignore(3);
    EXPECT_EQ(StreamUtil::ToArray(stream, 4), "seven seas");
}

} // namespace

} // namespace Saltwake::Game
