/*
 * Draws the "Main" camera once into a half-size texture, blurs that into a quarter-size result and
 * hands the result to a raw image. Textures, material and sizes sit in one application-wide
 * `shots`, so all takes share a single result. `CameraScreenshot` has to take the picture before
 * it disables the camera, and it gives the picture back when it is destroyed.
 */
#include "World/Game.World/UI/CameraScreenshotService.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Blit.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RawImage.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"

namespace Saltwake::World {
namespace {

constexpr std::string_view BlurShader = "Custom/GaussianBlur1";
constexpr std::string_view MainTex = "_MainTex";
constexpr std::string_view Color1 = "_Color";
constexpr std::string_view Blur = "_Blur";

struct Shots {
    Ref<RenderTexture> texture;
    Ref<RenderTexture> result;
    Ref<Material> material;
    int width = 0;
    int height = 0;
};

ApplicationStatic<Shots> shots;

} // namespace

void CameraScreenshotService::Take(int blur) {
    Shots& state = *shots;
    if (!state.material) {
        state.material = Material::Create(BlurShader);
        state.width = Screen::Width();
        state.height = Screen::Height();
    }
    // The textures come back at the sizes of the first take; a released one starts transparent again.
    RenderTexture::Fit(state.texture, state.width / 2, state.height / 2);
    RenderTexture::Fit(state.result, state.width / 4, state.height / 4);

    Camera* camera = CameraHelper::Find(CameraHelper::Main);
    if (!camera) return;
    // Kept so that after this one explicit render the camera goes back to its own target and not
    // into the half-size texture.
    const Ref<RenderTexture> previous = camera->Target();
    camera->SetTarget(state.texture);
    camera->Render();
    camera->SetTarget(previous);

    Material& material = *state.material;
    material.SetTexture(MainTex, state.texture);
    material.SetColor(Color1, Color::White());
    material.SetInt(Blur, blur);
    // The plain copy back between the two blurs makes the second one work on a picture already
    // blurred. For a 1920 by 1080 screen the sizes are 960 by 540 and 480 by 270.
    Blit(state.texture.Get(), *state.result, material);
    Blit(*state.result, *state.texture);
    Blit(state.texture.Get(), *state.result, material);
    state.texture->Release();
}

void CameraScreenshotService::Release() {
    if (shots->result) shots->result->Release();
}

const Ref<RenderTexture>& CameraScreenshotService::ResultTexture() {
    return shots->result;
}

void CameraScreenshotService::SetResultTexture(Ref<RenderTexture> texture) {
    shots->result = std::move(texture);
}

void CameraScreenshot::Describe(Fields& fields) {
    fields.Optional("blur", blur);
    fields.Optional("disableMainCamera", disableMainCamera);
}

void CameraScreenshot::OnStart() {
    CameraScreenshotService::Take(blur);
    if (auto* image = GetSceneObject().GetComponent<RawImage>())
        image->SetTexture(CameraScreenshotService::ResultTexture());
    if (!disableMainCamera) return;
    if (Camera* camera = CameraHelper::Find(CameraHelper::Main)) {
        camera->SetEnabled(false);
        _stoppedCamera = true;
    }
}

void CameraScreenshot::OnDestroy() {
    // Only the component that stopped the camera starts it again.
    if (_stoppedCamera) {
        if (Camera* camera = CameraHelper::Find(CameraHelper::Main)) camera->SetEnabled(true);
    }
    CameraScreenshotService::Release();
}

} // namespace Saltwake::World
