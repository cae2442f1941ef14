#include "Engine/Platform/Screen.h"
#include "Engine/UI/Text.h"
#include "tests/Shell/Support/FingerSizes.h"
#include "tests/Shell/Support/TextSizes.h"
#include "tests/Shell/UI/UIFrameworkTest.h"

#include <gtest/gtest-spi.h>

namespace Saltwake::Game {
namespace {

class DesignMeasures : public UIFrameworkTest {};

/// What a check that must fail looks at (such a statement may not name a local).
const SceneObject* measured = nullptr;

/// The canvas is scaled down on a 4:3 screen and up on a very wide one: a finger and a text are measured
/// in the design's pixels all the same, without a pixel lost to the screen's rounding.
TEST_F(DesignMeasures, FingersAndTextsAreMeasuredInDesignPixelsOnEveryShapeOfScreen) {
    const auto board = Spawn(R"({"Rect": "fill",
        "+Square": {"Rect": "56 at -100,0", "Image": {"Style": "Solid"}},
        "+Short": {"Rect": "56x54 at 100,0", "Image": {"Style": "Solid"}},
        "+Scaled": {"Rect": "200x40 at 0,120", "scale": 0.7, "Text": {"Value": "150", "Size": 20}},
        "+Shrunk": {"Rect": "60x40 at 0,-120", "Text": {"Value": "A name too long", "Size": 20, "MinSize": 12,
            "Wrap": false}}})",
                             canvas);
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        Screen::SetSize(width, height);
        Step();
        EXPECT_EQ(PressableSize(*board->Find("Square")), Vector2(56)) << width;
        EXPECT_EQ(PressableSize(*board->Find("Short")), Vector2(56, 54)) << width;
        EXPECT_NEAR(ShownTextSize(*board->Find("Scaled")->GetComponent<Text>()), 14, 0.01f) << width;
        EXPECT_NEAR(ShownTextSize(*board->Find("Shrunk")->GetComponent<Text>()), 12, 0.01f) << width;
    }
}

TEST_F(DesignMeasures, ATextUnder18FailsUnlessAClipScalesItDownForAMoment) {
    const auto board = Spawn(R"({"Rect": "fill",
        "+Small": {"Rect": "400x40 at 0,100", "Text": {"Value": "Tiny", "Size": 14}},
        "+Popping": {"Rect": "400x40",
            "ClipPlayer": {"Clips": {"Pop": {"length": 10, "tracks": {"scale": {"0": 0.5, "1": 1}}}}},
            "+Label": {"Text": {"Value": "Arriving", "Size": 20}}}})",
                             canvas);
    Step();
    measured = &*board;
    EXPECT_NONFATAL_FAILURE(ExpectReadableTexts("Board", *measured), "Small is drawn at 14 px");
}

} // namespace
} // namespace Saltwake::Game
