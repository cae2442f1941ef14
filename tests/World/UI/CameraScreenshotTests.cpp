/*
 * Checks the still picture that a window shows behind itself: its size, the RawImage that shows
 * it, and the main camera, which stays off while the window's object lives and comes back after it
 * is destroyed. The size is settled with the first picture, so the screen has to have its size
 * before that one is taken.
 */
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/RawImage.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "World/Game.World/UI/CameraScreenshotService.h"
#include "tests/World/UI/SharedWidgetsFixture.h"

namespace Saltwake::World {
namespace {

class CameraScreenshots : public SharedWidgetsTest {
protected:
    CameraScreenshots() : SharedWidgetsTest(DisplayMode::Offscreen) {}

    void SetUp() override {
        // A quarter of 1081 is 270.25, so the expected 270 shows that the fraction goes; a quarter
        // of 720 is exactly 180.
        Screen::SetSize(1081, 720);
        SharedWidgetsTest::SetUp();
        camera = Spawn(R"({"name": "Camera", "Camera": {}})")->GetComponent<Camera>();
        CameraHelper::Add(CameraHelper::Main, camera);
    }
    void TearDown() override { CameraHelper::Remove(CameraHelper::Main); }

    Camera* camera = nullptr;
};

TEST_F(CameraScreenshots, AWindowShowsAQuarterSizeStillAndStopsTheCameraWhileItLives) {
    const Ref<SceneObject> backdrop = Spawn(
        R"({"Rect": "fill", "RawImage": {}, "CameraScreenshot": {"disableMainCamera": true}})", canvas.Get());
    StepSeconds(0.1f);

    const Ref<RenderTexture>& picture = CameraScreenshotService::ResultTexture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 270);
    EXPECT_EQ(picture->Height(), 180);
    EXPECT_EQ(backdrop->GetComponent<RawImage>()->GetTexture().Get(), picture.Get());
    EXPECT_FALSE(camera->IsEnabled());

    backdrop->Destroy();
    StepSeconds(0.1f);
    EXPECT_TRUE(camera->IsEnabled());

    // A later screen size changes nothing: the sizes are those of the first picture.
    Screen::SetSize(1280, 720);
    CameraScreenshotService::Take(10);
    // A fresh quarter of 1280 would be 320.
    EXPECT_EQ(CameraScreenshotService::ResultTexture()->Width(), 270);
}

} // namespace
} // namespace Saltwake::World
