/*
 * Sets up a camera, a render texture and the sprite's own material once on creation, then sends
 * the public fields to that material in each update. The texture is sized from the water sprite's
 * world bounds, and AimCamera frames the band to be mirrored. Where the sprite or the camera is
 * missing, creation stops early, and the null material and texture make the later methods return
 * at once.
 */
#include "Shell/Game/VisualEffects/Water/WaterReflection.h"

#include "Base/Numbers.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Game {

WaterReflection::WaterReflection() = default;
WaterReflection::~WaterReflection() = default;

SpriteRenderer* WaterReflection::GetSpriteRenderer() const {
    return _spriteRenderer;
}

Camera* WaterReflection::WaterCamera() const {
    return _waterCamera;
}

void WaterReflection::Describe(Fields& fields) {
    fields.Optional("waterTexture", _waterTexture);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Optional("waterMaskSpriteRenderer", _waterMaskSpriteRenderer);
    fields.Required("waterCamera", _waterCamera);
    fields.Optional("pixelsPerUnit", _pixelsPerUnit);
    fields.Optional("renderTextureDivider", _renderTextureDivider);
    fields.Optional("color", Tint);
    fields.Optional("verticalSqueezeRatio", _verticalSqueezeRatio);
    fields.Optional("verticalCameraOffset", _verticalCameraOffset);
    fields.Optional("turbulencesStrength", TurbulencesStrength);
    fields.Optional("waterSpeed", WaterSpeed);
    fields.Optional("refraction", Refraction);
    fields.Optional("noiseScale", NoiseScale);
    fields.Optional("noisePower", NoisePower);
    fields.Optional("windSpeed", WindSpeed);
    fields.Optional("windDirection", WindDirection);
    fields.Optional("windScale", WindScale);
    fields.Optional("windStrength", WindStrength);
    fields.Optional("horizontalUvX", HorizontalUvX);
    fields.Optional("horizontalUvXDivider", HorizontalUvXDivider);
    fields.Optional("waveInversedScale", WaveInversedScale);
}

void WaterReflection::OnCreate() {
    if (!_spriteRenderer || !_waterCamera) return;
    if (_waterMaskSpriteRenderer) _waterMaskMaterial = &_waterMaskSpriteRenderer->OwnMaterial();

    const Vector2 size = _spriteRenderer->WorldBounds().Size();
    const auto texels = [this](float units) {
        // Counts whole units: with 32 pixels per unit and a divider of 2, a width of 10.7 gives 32
        // * 10 / 2 = 160. The lower bound of 1 keeps a divider of zero out of the division.
        return _pixelsPerUnit * Numbers::Truncate(units) / std::max(_renderTextureDivider, 1);
    };
    _renderTexture = New<RenderTexture>(texels(size.x), texels(size.y), TextureFilter::Point);
    // Has to follow the making of the texture, which becomes the camera's target.
    AimCamera(size);

    _waterMaterial = &_spriteRenderer->OwnMaterial();
    _waterMaterial->SetTexture("_WaterTex", _waterTexture);
    _waterMaterial->SetTexture("_RenderTex", _renderTexture);
}

void WaterReflection::AimCamera(Vector2 waterSize) {
    const float bandHeight = waterSize.y * _verticalSqueezeRatio;
    // For water 10 wide and 4 high with a ratio of 0.5 the band is 2 high, so the aspect is 5 and
    // the orthographic size, which is half a height, is 1.
    _waterCamera->SetAspect(waterSize.x / bandHeight);
    _waterCamera->SetOrthographicSize(bandHeight / 2);
    _waterCamera->SetTarget(_renderTexture);

    const Vector3 water = _spriteRenderer->GetSceneObject().Position();
    SceneObject& eye = _waterCamera->GetSceneObject();
    // Puts the lower edge of the view on the water's top edge, for a sprite centred on its object:
    // with the water at y 0, no offset and the sizes above, the eye is at 1 + 2 = 3 and sees from
    // 2 to 4. Its depth is kept.
    eye.SetPosition(
        {water.x, bandHeight / 2 + _verticalCameraOffset + water.y + waterSize.y / 2, eye.Position().z});
}

void WaterReflection::OnUpdate() {
    // With the camera's object off, changes to the fields wait until it is on again.
    if (!_waterMaterial || !_waterCamera || !_waterCamera->GetSceneObject().IsActive()) return;
    if (_waterMaskMaterial) ApplySwell(*_waterMaskMaterial);
    ApplySwell(*_waterMaterial);
    _waterMaterial->SetFloat("_TurbulencesStrength", TurbulencesStrength);
    _waterMaterial->SetFloat("_Refraction", Refraction);
    _waterMaterial->SetFloat("_NoiseScale", NoiseScale);
    _waterMaterial->SetFloat("_NoisePower", NoisePower);
    _waterMaterial->SetVector("_PatternSizeReduction", {WaveInversedScale, 0, 0});
    _waterMaterial->SetFloat("_HorizontalSpeed", HorizontalUvX);
    _waterMaterial->SetFloat("_WindSpeed", WindSpeed);
}

void WaterReflection::ApplySwell(Material& material) const {
    material.SetColor("_Color", Tint);
    material.SetFloat("_WaterSpeed", WaterSpeed);
    material.SetVector("_WindDirection", {WindDirection, 0, 0});
    material.SetFloat("_WindScale", WindScale);
    material.SetFloat("_WindStrength", WindStrength);
}

void WaterReflection::OnDestroy() {
    if (!_renderTexture) return;
    if (_waterCamera) {
        // Without its texture the camera would draw over the screen.
        _waterCamera->SetEnabled(false);
        _waterCamera->SetTarget(nullptr);
    }
    // The field is emptied as the texture is released, so a second call returns at the top.
    std::exchange(_renderTexture, nullptr)->Release();
}

} // namespace Saltwake::Game
