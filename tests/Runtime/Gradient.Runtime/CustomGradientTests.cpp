/*
 * Checks how a colour gradient keeps its keys sorted, evaluates between them, is read from JSON
 * and is baked into a texture. The tests start from the default gradient, white at 0 and black at
 * 1, and read results back as key indices, colours or red bytes.
 */
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"
#include "Runtime/Gradient.Runtime/CustomGradient.h"
#include "tests/Support/Expect.h"

namespace Saltwake::Gradient {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

TEST(CustomGradient, BlendsOrStepsBetweenKeysAndHoldsItsEnds) {
    CustomGradient gradient;
    // The new key lands between the default two, at index 1. A second key at the same time goes
    // behind it, at index 2.
    EXPECT_EQ(gradient.AddKey(Red, 0.5f), 1);
    EXPECT_EQ(gradient.AddKey(Blue, 0.5f), 2);

    // Discrete takes the colour of the next key, so 0.25 gives red. At exactly 0.5 the first of
    // the two keys there wins, while 0.75 lies halfway from blue to black.
    const struct {
        float time;
        Color linear;
        Color discrete;
    } cases[] = {
        {-1, Color::White(), Color::White()},     {0, Color::White(), Color::White()},
        {0.25f, {1, 0.5f, 0.5f, 1}, Red},         {0.5f, Red, Red},
        {0.75f, {0, 0, 0.5f, 1}, Color::Black()}, {2, Color::Black(), Color::Black()},
    };
    for (const auto& [time, linear, discrete] : cases) {
        gradient.blendMode = BlendMode::Linear;
        EXPECT_EQ(gradient.Evaluate(time), linear) << time;
        gradient.blendMode = BlendMode::Discrete;
        EXPECT_EQ(gradient.Evaluate(time), discrete) << time;
    }
}

TEST(CustomGradient, KeysStaySortedAndTheLastOneStays) {
    CustomGradient gradient;
    gradient.UpdateKeyColor(0, Red);
    // Moving red from 0 to 2 carries it past black at 1, so its index becomes 1.
    EXPECT_EQ(gradient.UpdateKeyTime(0, 2), 1);
    EXPECT_THROW(gradient.RemoveKey(2), OutOfRangeError);
    gradient.RemoveKey(0);
    // Only red is left by now, and removing the last key has no effect.
    gradient.RemoveKey(0);
    ASSERT_EQ(gradient.NumKeys(), 1);
    EXPECT_EQ(gradient.Evaluate(0), Red);

    // Moving the only key returns index 0 and takes the count from 1 to 2.
    EXPECT_EQ(gradient.UpdateKeyTime(0, 0), 0);
    EXPECT_EQ(gradient.NumKeys(), 2);
}

TEST(CustomGradient, IsReadAsAFieldWithItsKeysSorted) {
    CustomGradient gradient;
    Engine::FieldReader reader("Sky");
    // The keys are listed in reverse order, so a correct colour at 0 shows that reading sorts
    // them.
    reader.Read(Json::Parse(R"({"BlendMode": "Discrete",
        "Keys": [{"Color": "#00f", "Time": 1}, {"Color": "#f00", "Time": 0}]})"),
                gradient);
    EXPECT_EQ(gradient.Evaluate(0), Red);
    EXPECT_EQ(gradient.Evaluate(0.3f), Blue);
    EXPECT_FAILS_WITH(reader.Read(Json::Parse(R"({"Keys": []})"), gradient), "at least one key");
}

TEST(CustomGradient, BakesIntoOneRow) {
    const Engine::Bitmap row = CustomGradient().GetTexture(3)->Read();
    // Three pixels sample the times 0, 0.5 and 1; the middle one is 127.5, rounded to 128. A
    // single pixel takes the start of the gradient.
    EXPECT_EQ(row.At(0, 0).r, 255);
    EXPECT_EQ(row.At(1, 0).r, 128);
    EXPECT_EQ(row.At(2, 0).r, 0);
    EXPECT_EQ(CustomGradient().GetTexture(1)->Read().At(0, 0).r, 255);
}

} // namespace
} // namespace Saltwake::Gradient
