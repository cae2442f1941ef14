#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class Camera;
class Material;
class RenderTexture;
class SpriteRenderer;
class Texture;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// Makes a water sprite mirror what is above it: a camera draws that band into a small texture, which the
/// sprite's material breaks up and tints. The public fields reach the material in every frame.
class WaterReflection final : public Component {
public:
    WaterReflection();
    ~WaterReflection() override;

    Color Tint = Color::White();
    float TurbulencesStrength = 0.4f;
    float WaterSpeed = 0.01f;
    float Refraction = 0.5f;
    float NoiseScale = 10;
    float NoisePower = 0.03f;
    float WindSpeed = 0;
    Vector2 WindDirection;
    float WindScale = 0;
    float WindStrength = 0;
    /// The scroll of the pattern, and what the controller divides its own by to get it.
    float HorizontalUvX = 0;
    float HorizontalUvXDivider = 1;
    Vector2 WaveInversedScale{1, 1};

    SpriteRenderer* GetSpriteRenderer() const;
    Camera* WaterCamera() const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void AimCamera(Vector2 waterSize);
    /// What the water and its mask must agree on.
    void ApplySwell(Material& material) const;

    Ref<Texture> _waterTexture;
    Weak<SpriteRenderer> _spriteRenderer;
    Weak<SpriteRenderer> _waterMaskSpriteRenderer;
    Weak<Camera> _waterCamera;
    int _pixelsPerUnit = 32;
    int _renderTextureDivider = 1;
    /// The height of the mirrored band, relative to that of the water.
    float _verticalSqueezeRatio = 1;
    float _verticalCameraOffset = 0;

    Ref<RenderTexture> _renderTexture;
    Ref<Material> _waterMaterial;
    Ref<Material> _waterMaskMaterial;
};

} // namespace Saltwake::Game
