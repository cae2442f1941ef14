/*
 * Keeps a mask camera at the main camera's position and owns the textures and material that the
 * render feature borrows. Initialisation and enabling both lead to SetUpTextures, and a late
 * update loop then refits the textures and recomputes the light's viewport position. Disabling
 * lets go of them all, and the empty material is what tells the feature to stay idle.
 */
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeMaskComponent.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"

namespace Saltwake::Game {
namespace {

ApplicationStatic<Weak<VolumeMaskComponent>> instance;

} // namespace

VolumeMaskComponent* VolumeMaskComponent::Instance() {
    return *instance;
}

VolumeMaskComponent::VolumeMaskComponent() = default;
VolumeMaskComponent::~VolumeMaskComponent() = default;

Material& VolumeMaskComponent::GetMaterial() const {
    return *_material;
}

void VolumeMaskComponent::Describe(Fields& fields) {
    fields.Optional("lightColor", LightColor);
    fields.Optional("radialBlurSamples", RadialBlurSamples);
    fields.Optional("radialBlurRadius", RadialBlurRadius);
    fields.Optional("radialBlurStrength", RadialBlurStrength);
    fields.Required("sunShaftsShader", _sunShaftsShader);
    fields.Required("lightMaskCamera", _lightMaskCamera);
}

bool VolumeMaskComponent::InitializationCheck() {
    _mainCamera = CameraHelper::Find(CameraHelper::Main);
    return _lightMaskCamera && _mainCamera;
}

void VolumeMaskComponent::Initialize() {
    LoopOn(Loops::LateUpdate, {this, &VolumeMaskComponent::FollowMainCamera});
    *instance = this;
    SetUpTextures();
}

void VolumeMaskComponent::OnEnable() {
    LoopingComponent::OnEnable();
    // Before initialisation the cameras are unchecked, and Initialize does this setup itself.
    if (IsReady()) SetUpTextures();
}

void VolumeMaskComponent::OnDisable() {
    LoopingComponent::OnDisable();
    if (_lightMaskCamera) {
        // Switched off before it loses its target, since a camera without one draws to the screen.
        _lightMaskCamera->SetEnabled(false);
        _lightMaskCamera->SetTarget(nullptr);
    }
    _material = nullptr;
    _textures = {};
}

void VolumeMaskComponent::SetUpTextures() {
    _material = New<Material>(_sunShaftsShader);
    // Fits the textures and sets the camera's target, which has to precede enabling it.
    FollowMainCamera();
    _lightMaskCamera->SetEnabled(true);
}

void VolumeMaskComponent::FitTextures() {
    // On a screen of 1920 by 1080 these come to 480 by 270.
    for (Ref<RenderTexture>* soft : {&_textures.LightMaskTex, &_textures.LightTex, &_textures.ShaftsTex})
        RenderTexture::Fit(*soft, Screen::Width() / 4, Screen::Height() / 4);
    RenderTexture::Fit(_textures.ResultTex, Screen::Width(), Screen::Height());
    _lightMaskCamera->SetTarget(_textures.LightMaskTex);
}

void VolumeMaskComponent::FollowMainCamera() {
    FitTextures();
    if (!_mainCamera) return;
    _lightMaskCamera->GetSceneObject().SetPosition(_mainCamera->GetSceneObject().Position());
    // Projected through the mask camera, so that camera must already have been moved.
    _lightPosition = _lightMaskCamera->WorldToViewport(GetSceneObject().Position());
}

} // namespace Saltwake::Game
