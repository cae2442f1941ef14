/*
 * Checks the value types behind animation: curves and gradients read from JSON, and the easing
 * functions. Each is a plain evaluation with no engine running, compared against numbers worked
 * out by hand.
 */
#include "Base/Math.h"
#include "Engine/Animation/ColorGradient.h"
#include "Engine/Animation/Curve.h"
#include "Engine/Animation/Easing.h"
#include "tests/Support/Expect.h"

namespace Saltwake::Engine {

TEST(Curve, EvaluatesEveryWrittenForm) {
    // A plain list spreads its values evenly from 0 to 1, so 0.125 is a quarter of the way to the
    // 4 at 0.5. Outside the keys the end values hold. Keys may come out of order, and with flat
    // tangents a quarter gives 3/16 - 2/64 = 0.15625.
    const struct {
        const char* json;
        float time;
        float expected;
    } cases[] = {
        {"[]", 0.5f, 0},
        {"3", 9, 3},
        {"[0, 4, 0]", 0.125f, 1},
        {"[[1, 10], [3, 20]]", 1.5f, 12.5f},
        {"[[1, 10], [3, 20]]", -5, 10},
        {"[[1, 10], [3, 20]]", 7, 20},
        {"[[1, 1, 0, 0], [0, 0, 0, 0]]", 0.25f, 0.15625f},
        // The handles reach (1, 0) and (2/3, 1), which puts the middle of the segment at (0.75, 0.5).
        {"[[0, 0, 0, 0, 0, 1, 2], [1, 1, 0, 0, 1, 0, 0]]", 0.75f, 0.5f},
    };
    for (const auto& [json, time, expected] : cases) {
        EXPECT_NEAR(Curve::FromJson(Json::Parse(json)).Evaluate(time), expected, 1e-4f) << json;
    }
    EXPECT_FAILS_WITH(Curve::FromJson(Json::Parse("[[1]]")), "2 to 7 numbers");
}

TEST(Curve, PassesThroughAnAddedKeyAndStepsAtAnInfiniteTangent) {
    Curve arc = Curve::Linear(0, 0, 1, 0);
    arc.AddKey(0.5f, 2);
    // A second key at the same time is ignored, so the first value stays.
    arc.AddKey(0.5f, 9);
    EXPECT_EQ(arc.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(arc.Evaluate(0.3f), arc.Evaluate(0.7f));

    // The infinite outgoing tangent holds 1 until the next key is reached.
    EXPECT_EQ(Curve({{0, 1, 0, Math::Infinity}, {1, 5}}).Evaluate(0.99f), 1);
}

TEST(ColorGradient, BlendsBetweenStops) {
    const auto gradient = ColorGradient::FromJson(Json::Parse(R"([[0.5, "#f00"], [1, "#00f0"]])"));
    EXPECT_EQ(gradient.Evaluate(0), (Color{1, 0, 0, 1}));
    // Alpha blends along with the colour: "#00f0" is blue with no opacity.
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), Color::White());
}

TEST(Easing, EveryKindRunsFromZeroToOneWithoutAJump) {
    // Goes through the enum itself, so a new kind is covered as soon as it is added.
    for (const Ease ease : EnumValues<Ease>()) {
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Eased(ease, static_cast<float>(step) / 1000);
            // The first step compares with 0, which also checks the start. Within one step of
            // 0.001 a curve may move by 0.05 at most.
            ASSERT_NEAR(value, previous, 0.05f) << EnumName(ease) << " at step " << step;
            previous = value;
        }
        EXPECT_EQ(previous, 1) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 10.0f, 20.0f, 0.5f), 17.5f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.25f), 0.125f);
    // OutBack overshoots its target before settling, so callers cannot count on values between 0
    // and 1.
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

} // namespace Saltwake::Engine
