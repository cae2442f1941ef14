/*
 * Draws small scenes and compares the pixels, draw calls and coordinates that come out. Objects
 * are spawned from JSON beside the fixture's own camera, a frame is drawn, and colours are looked
 * up by world position. Passes, overlay drawings and debug shapes go in through the shared
 * Graphics instance, so the tests also fix the order in which these are laid over a camera's
 * picture.
 */
#include "Engine/Platform/Window.h"
#include "Engine/Render/Blit.h"
#include "Engine/Render/ColorGrade.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ScreenPass.h"
#include "tests/Engine/Render/RenderTest.h"

namespace Saltwake::Engine {
namespace {

using Cameras = RenderTest;

/// Takes the green and the blue out of the picture.
struct RedPass final : ScreenPass {
    bool IsOn = false;
    int Runs = 0;

    bool IsWanted(const Camera&) override { return IsOn; }
    void Execute(const Camera&, RenderTexture& picture) override {
        const auto material = Material::Create("Custom/BlitCopy");
        // The picture cannot be read and written in one draw, so it goes tinted into a scratch
        // texture of half its size and is then stretched back over itself.
        const auto scratch = New<RenderTexture>(picture.Width() / 2, picture.Height() / 2);
        material->SetColor("_Color", {1, 0, 0, 1});
        Blit(&picture, *scratch, *material);
        Blit(*scratch, picture);
        ++Runs;
    }
};

TEST_F(Cameras, MapBetweenTheWorldAndTheResizedScreen) {
    Window::Current()->Resize(400, 200);
    _camera->GetSceneObject().SetPosition({10, 0, -10});
    EXPECT_EQ(_camera->WorldBounds(), (Bounds{{2, -4}, {18, 4}}));
    // The view is 16 units over 400 pixels, 25 to a unit. The point lies 12 units from the left
    // edge and 6 from the lower one, giving 300 and 150; the depth of 10 is its distance from the
    // camera at z -10.
    EXPECT_EQ(_camera->WorldToScreen({14, 2, 0}), Vector3(300, 150, 10));
    EXPECT_EQ(_camera->ScreenToWorld({300, 150, 10}), Vector3(14, 2, 0));
    Spawn(R"({"position": [17, 3], "SpriteRenderer": "White"})");
    EXPECT_THAT(Seen(17, 3), Shows("#fff"));
}

TEST_F(Cameras, DrawTheirOwnLayersIntoTexturesOrOverEachOther) {
    Spawn(R"({"scale": 2, "SpriteRenderer": {"Sprite": "White", "Color": "#f00"}})");
    Spawn(R"({"layer": "UI", "SpriteRenderer": {"Sprite": "White", "Color": "#00ff0080"}})");
    // Bit 0 alone, which leaves the UI square to the second camera.
    _camera->SetCullingMask(1);
    Camera* second = Spawn(R"({"Camera": {"Size": 1, "Depth": 1, "Layers": "UI", "Background": "#0000"}})")
                         ->GetComponent<Camera>();
    second->SetTarget(New<RenderTexture>(16, 16));
    Step();
    EXPECT_THAT(second->Target()->Read().At(8, 8), Shows("#00ff0080"));
    EXPECT_THAT(second->Target()->Read().At(1, 8), Shows("#0000"));
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));

    Spawn(R"({"Camera": {"Size": 4, "Depth": 1, "Layers": "UI", "Clears": false}})");
    // Without clearing, the green blends over the red already there: 128/255 of it gives 80, and
    // the remaining 127/255 of red gives 7f.
    EXPECT_THAT(Seen(0, 0), Shows("#7f8000"));
}

TEST_F(Cameras, RunAPassOnlyWhileItIsWantedAndNeverOnTheOverlay) {
    Spawn(R"({"scale": 4, "SpriteRenderer": "Corners"})");
    Spawn(R"({"position": [50, 0], "Camera": {}})")
        ->GetComponent<Camera>()
        ->SetTarget(New<RenderTexture>(8, 8));
    const auto pass = New<RedPass>();
    Graphics::Instance().AddPass(pass);
    EXPECT_EQ(DrawCalls(), 1);

    pass->IsOn = true;
    Step();
    // One run for two cameras, though IsWanted answers yes to both: the camera that draws into a
    // texture gets no pass.
    EXPECT_EQ(pass->Runs, 1);
    Graphics::Instance().Overlay.Add([](Batcher& batcher) {
        batcher.SetClip(Bounds{{0, 0}, {32, 32}});
        // The quad spans the whole view and only the clip holds it to the corner. It stays blue
        // below, though the pass removes blue, because the overlay is drawn after it.
        batcher.AddQuad({}, batcher.View(), {}, {0, 0, 255, 255});
    });
    EXPECT_THAT(Seen(1, -1), Shows("#f00"));
    EXPECT_THAT(Seen(1, 1), Shows("#000"));
    EXPECT_THAT(Seen(-3.5f, -3.5f), Shows("#00f"));
}

TEST_F(Cameras, AreGradedByWeightAndForFreeAtNone) {
    Spawn(R"({"SpriteRenderer": "White"})");
    ColorGrade* grade =
        Spawn(R"({"ColorGrade": {"Tint": "#00f", "Weight": 0.5}})")->GetComponent<ColorGrade>();
    // Full weight would turn white into #0000ff; halfway there, red and green are 127.5, rounded
    // to 80.
    EXPECT_THAT(Seen(0, 0), Shows("#8080ff"));
    grade->SetWeight(0);
    // The one call is the sprite's own, so a weight of zero must skip the grading draw altogether.
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(Cameras, ShowDebugShapesForOneFrame) {
    Graphics::Instance().Debug().Box({{-1, -1}, {1, 1}}, {1, 0, 0, 1});
    // A point on the top edge is red while the middle stays black: the box is an outline.
    EXPECT_THAT(Seen(0, 1), Shows("#f00"));
    EXPECT_THAT(Seen(0, 0), Shows("#000"));
    Step();
    EXPECT_THAT(Seen(0, 1), Shows("#000"));
}

} // namespace
} // namespace Saltwake::Engine
