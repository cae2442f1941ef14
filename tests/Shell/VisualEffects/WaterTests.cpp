/*
 * Tests water that mirrors the scene above it and scrolls with the main camera. The tests spawn
 * one shared JSON pool, completed by WithPool with either a controller or markers. They then move
 * the fixture's camera, run frames and read back the reflection, position and active state. The
 * expected numbers depend on the pool's place and size and on the extent of the view, so changing
 * one means working out the others again.
 */
#include "Engine/Render/Texture.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/VisualEffects/Water/WaterControllerComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterReflection.h"
#include "tests/Shell/VisualEffects/ScreenEffectTest.h"

#include <fmt/format.h>

namespace Saltwake::Game {
namespace {

/// A pool whose top edge is at y = -2, under the main camera, which shows y from -4 to 4.
constexpr std::string_view PoolNode = R"("+Pool": {"position": [0, -3], "layer": "Water",
    "SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [3.9, 2], "Layer": "Water", "Material": {"Shader": "Sprite/Water"}},
    "WaterReflection": {"spriteRenderer": ".", "waterCamera": "Eye"},
    "+Eye": {"Camera": {"Size": 1, "Depth": -5, "HiddenLayers": ["Water"], "Background": "#00000000"}}})";

// Doubled braces come out as the braces of the outer object. PoolNode goes in as an argument, so
// its own braces are not read as placeholders.
std::string WithPool(std::string_view rest) {
    return fmt::format("{{{}, {}}}", PoolNode, rest);
}

const std::string Pool = WithPool(R"("WaterControllerComponent": {"speedDivider": 8})");

using Water = ScreenEffectTest;

TEST_F(Water, MirrorsTheBandAboveItAtThirtyTwoTexelsAUnitOfItsWholeSize) {
    const Ref<SceneObject> water = Spawn(Pool);
    const Camera& eye = *Deref(water->Find("Pool/Eye")).GetComponent<Camera>();
    // The width of 3.9 is cut to 3 whole units, and 3 * 32 = 96; the height is 2 * 32 = 64.
    EXPECT_EQ(eye.Target()->Width(), 96) << "3 whole units, not 3.9";
    EXPECT_EQ(eye.Target()->Height(), 64);
    // This is half the height seen, so the eye covers 2 units. Centred at y = -1, it sees from the
    // pool's top edge at -2 up to 0.
    EXPECT_EQ(eye.OrthographicSize(), 1);
    EXPECT_EQ(eye.GetSceneObject().Position().y, -1) << "the band from the top edge upwards";
}

TEST_F(Water, FollowsTheCameraAndHidesBelowTheViewAndBehindWindowsUnlessItMayNot) {
    const Ref<SceneObject> water = Spawn(Pool);
    auto& controller = *water->GetComponent<WaterControllerComponent>();
    const WaterReflection& reflection = *Deref(water->Find("Pool")).GetComponent<WaterReflection>();
    SceneObject& eye = _camera->GetSceneObject();
    Step(2);
    ASSERT_TRUE(water->IsActive());

    // Read after the first steps, so that the check measures the change alone: 2 units /
    // speedDivider 8 = 0.25.
    const float scroll = reflection.HorizontalUvX;
    eye.SetPosition({2, 0, -10});
    Step();
    EXPECT_NEAR(reflection.HorizontalUvX - scroll, 0.25f, 1e-4f) << "a quarter turn for a quarter of 8 units";
    EXPECT_EQ(water->Position().x, 2);

    for (const bool cuts : {true, false}) {
        SCOPED_TRACE(cuts ? "cut water" : "water that stays");
        controller.CutWater = cuts;
        // At y = 2.5 the view spans -1.5 to 6.5, which leaves the pool's top edge at -2 out of
        // sight. At y = 0 the view reaches down to -4 again.
        eye.SetPosition({2, 2.5f, -10});
        Step();
        EXPECT_EQ(water->IsActive(), !cuts) << "the water lies below the view";
        eye.SetPosition({2, 0, -10});
        Step();
        EXPECT_TRUE(water->IsActive());

        GEvent::Call(UIManager::UIShowWindowEnd);
        StepSeconds(0.1f);
        EXPECT_TRUE(water->IsActive()) << "not at once";
        // The two waits add up to 0.25 s after the event, which is long enough for the delayed
        // hiding to happen.
        StepSeconds(0.15f);
        EXPECT_EQ(water->IsActive(), !cuts) << "a window covers it";
        GEvent::Call(UIManager::UICloseWindow);
        Step();
        EXPECT_TRUE(water->IsActive());
    }
}

TEST_F(Water, AMarkedReflectionShowsOnlyWhileAnEdgeOfTheViewLiesOverAFlag) {
    const Ref<SceneObject> water =
        Spawn(WithPool(R"("+Marker": {"WaterMarkerComponent": {"waterReflection": "Pool"},
        "+Middle": {"scale": [4, 1], "WaterMarkerFlagComponent": {}},
        "+Edge": {"position": [9, 0], "WaterMarkerFlagComponent": {}}})"));
    SceneObject& pool = Deref(water->Find("Pool"));
    SceneObject& eye = _camera->GetSceneObject();
    // The view is 14.2 units wide; the flags span -2 to 2 and 8.5 to 9.5.
    const struct {
        float cameraX;
        bool isShown;
    } cases[] = {{0, false}, {2, true}, {2.5f, false}, {1.5f, true}, {-1, false}, {7, true}};
    // The edges lie 7.1 to either side of the camera. At 2 the right edge is at 9.1, over the far
    // flag; at 2.5 it is at 9.6, just past it. At 7 the left edge is at -0.1, over the middle
    // flag. At 0 both edges miss, although the middle flag is in full view.
    for (const auto& [cameraX, isShown] : cases) {
        eye.SetPosition({cameraX, 0, -10});
        Step(2);
        EXPECT_EQ(pool.IsActive(), isShown) << cameraX;
    }
}

} // namespace
} // namespace Saltwake::Game
