/*
 * Plays two baked figures in front of a baked backdrop, drawn offscreen, and checks both their
 * animation and the finished picture. The constructor spawns the whole stage, then each test fires
 * triggers at figures by name, steps the engine and reads sprite names or pixels. It depends on
 * the names and timings in the baked content.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Engine {
namespace {

/// The baker's output as the engine plays it: two figures on the quay at dusk.
class BakedFigureTest : public EngineTest {
protected:
    BakedFigureTest() : EngineTest(DisplayMode::Offscreen) {
        Application::Current().SetDrawing(false);
        // The magenta background marks every pixel that nothing covers. The deckhand is mirrored
        // by its negative x scale.
        Stage = Spawn(R"({"use": "Backdrops/DuskCoast",
            "+Camera": {"Camera": {"Size": 5.625, "Background": "#f0f"}},
            "+Captain": {"use": "Characters/CaptainFigure", "position": [-1, -3.75]},
            "+Deckhand": {"use": "Characters/DeckhandFigure", "position": [2.4, -3.75], "scale": [-1, 1]}})");
    }

    void Trigger(const char* figure, const char* trigger) const {
        Stage->Find(figure)->GetComponent<Animator>()->SetTrigger(trigger);
    }

    std::string FrameOf(const char* figure) const {
        return Stage->Find(figure)->GetComponent<SpriteRenderer>()->GetSprite()->Name();
    }

    Ref<SceneObject> Stage;
};

TEST_F(BakedFigureTest, OneControllerPlaysBothSkinsAndReturnsToIdle) {
    Trigger("Captain", "Attack1");
    Trigger("Deckhand", "Jump");
    StepSeconds(0.2f);
    EXPECT_EQ(FrameOf("Captain"), "attack1_3");
    // Only the pose is checked here, so the jump may change its timing; the captain's attack is
    // held to its exact frame.
    EXPECT_THAT(FrameOf("Deckhand"), testing::StartsWith("jump_"));

    StepSeconds(1);
    EXPECT_THAT(FrameOf("Captain"), testing::StartsWith("idle_"));
    EXPECT_THAT(FrameOf("Deckhand"), testing::StartsWith("idle_"));
}

TEST_F(BakedFigureTest, TheBackdropLeavesNoGapAndIsBatched) {
    Trigger("Captain", "Attack1");
    StepSeconds(0.2f);
    const Bitmap screen = Graphics::Instance().Screenshot();
    const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    // Saved before the checks, so the picture is there to look at when one of them fails.
    screen.SavePng(folder / "DuskCoast.png");

    const Pixel background = Pixel::From(Color::Parse("#f0f"));
    for (int y = 0; y < screen.Height(); ++y) {
        // Checks each row at the left edge, the middle and the right edge. ASSERT stops at the
        // first gap, where EXPECT would report thousands of pixels.
        for (const int x : {0, screen.Width() / 2, screen.Width() - 1}) {
            ASSERT_FALSE(screen.At(x, y) == background) << x << ", " << y;
        }
    }
    // Holds only while sprites share draw calls; content that breaks up the batches shows here
    // first.
    EXPECT_LE(Graphics::Instance().Statistics().DrawCalls, 8);
}

} // namespace
} // namespace Saltwake::Engine
