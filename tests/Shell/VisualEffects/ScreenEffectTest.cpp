/*
 * Sets up a small offscreen window with a registered main camera, and gives tests the means to
 * compare pictures and count draw calls. Pictures and counts both come from taking a screenshot
 * through the one Graphics instance. The render features live in that instance as well, so a
 * helper that takes them out has to put them back before it returns.
 */
#include "tests/Shell/VisualEffects/ScreenEffectTest.h"

#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/VisualEffects/RenderFeatures/RenderFeatures.h"
#include "Shell/Game/VisualEffects/RenderFeatures/RippleEffect.h"
#include "Shell/Game/VisualEffects/RenderFeatures/SequencesRendererFeature.h"
#include "Shell/Game/VisualEffects/RenderFeatures/TestRendererFeature.h"
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeLightRendererFeature.h"

namespace Saltwake::Game {

ScreenEffectTest::ScreenEffectTest() : ShellTest(DisplayMode::Offscreen) {
    // At 320 by 180 a camera size of 4 shows 4 units up and down and 4 * 320 / 180, about 7.1, to
    // each side.
    Window::Current()->Resize(Width, Height);
    _camera = Spawn(R"({"name": "MainCamera", "position": [0, 0, -10],
                        "Camera": {"Size": 4, "Background": "#203048", "HiddenLayers": ["RenderSunMask"]}})")
                  ->GetComponent<Camera>();
    CameraHelper::Add(CameraHelper::Main, _camera);
}

ScreenEffectTest::~ScreenEffectTest() {
    // The registry is static and would otherwise keep its entry for this camera beyond the test.
    CameraHelper::ClearAll();
}

Bitmap ScreenEffectTest::Picture() {
    return Graphics::Instance().Screenshot();
}

Bitmap ScreenEffectTest::Screenshot(std::string_view name) {
    Bitmap picture = Picture();
    const auto file = Application::BakedContentRoot().parent_path() / "screenshots" / "Effects" /
                      (std::string(name) + ".png");
    std::filesystem::create_directories(file.parent_path());
    picture.SavePng(file);
    return picture;
}

float ScreenEffectTest::ShareThatDiffers(const Bitmap& one, const Bitmap& other, Region region) {
    // Fractions are cut down to whole pixels, and the right and top ends are left out: 1.0 of 320
    // gives 320, so the last column read is 319. Both pictures must have the same size, because
    // the first one's size is used to index both.
    const int left = static_cast<int>(region.Left * one.Width());
    const int right = static_cast<int>(region.Right * one.Width());
    const int bottom = static_cast<int>(region.Bottom * one.Height());
    const int top = static_cast<int>(region.Top * one.Height());
    int differing = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel a = one.At(x, y);
            const Pixel b = other.At(x, y);
            // The channel that differs most decides, and alpha does not count. A difference of 12
            // still passes as equal, 13 does not.
            const int apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (apart > 12) ++differing;
        }
    }
    // An empty region gives 0 instead of a division by zero.
    return static_cast<float>(differing) / static_cast<float>(std::max((right - left) * (top - bottom), 1));
}

int ScreenEffectTest::DrawCalls() {
    // The picture is thrown away; taking it makes the statistics describe the present state.
    Graphics::Instance().Screenshot();
    return Graphics::Instance().Statistics().DrawCalls;
}

int ScreenEffectTest::DrawCallsWithoutRenderFeatures() {
    const RenderFeatureSet& features = InstalledRenderFeatures();
    // These references keep the passes alive while the renderer does not have them.
    const Ref<ScreenPass> passes[] = {features.VolumeLight, features.Sequences, features.Ripple,
                                      features.Test};
    Graphics& graphics = Graphics::Instance();
    for (const Ref<ScreenPass>& pass : passes) graphics.RemovePass(*pass);
    const int drawCalls = DrawCalls();
    for (const Ref<ScreenPass>& pass : passes) graphics.AddPass(pass);
    return drawCalls;
}

} // namespace Saltwake::Game
