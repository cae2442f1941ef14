#pragma once

#include "Base/Math.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"

namespace Saltwake::Game {

/// What the drivers of recolouring shaders share. The value is the brightness, a factor like the saturation.
class RecoloringMaterialComponent : public MaterialInstanceComponent {
public:
    /// A turn in degrees.
    float Hue = 0;
    float Saturation = 1;

    float Value() const final { return _value; }
    void SetValue(float value) final { _value = value; }
    void ApplyRuntime() override;
    void Describe(Fields& fields) override;

private:
    float _value = 1;
};

/// For "Sprite/Hsv".
class HSVMaterialComponent final : public RecoloringMaterialComponent {
public:
    Vector4 UvOffset;

    void ApplyRuntime() override;
    void Describe(Fields& fields) override;
};

/// For "Sprite/Character".
class CharacterLitMaterialComponent final : public RecoloringMaterialComponent {
public:
    float NormalPower = 0;
    float ShadingLevels = 0;
    float NoiseScale = 30;
    /// From 1, whole, to 0, dissolved.
    float Fade = 1;
    Color DissolveColor{1, 0.6f, 0.25f, 1};
    Color EmissionColor = Color::White();
    Vector4 EsVector{1, 1, 1, 1};
    float EmissionStrength = 100;
    /// Off, the material's emission map is replaced with black.
    bool Emission = false;

    void ApplyRuntime() override;
    void Describe(Fields& fields) override;
};

/// Weakens an effect towards one edge of a sprite; "Shaders/Include/Ramp" has the meaning of the values.
struct EffectMask {
    float Vertical = 0;
    float Horizontal = 0;
    float OffsetX = 0;
    float OffsetY = 0;

    void ApplyTo(Material& material) const;
    void Describe(Fields& fields);
};

/// For "Sprite/Wind".
class VertexWindMaterialComponent final : public RecoloringMaterialComponent {
public:
    Vector2 WindDirection{1, 0};
    float WindSpeed = 1;
    float WindScale = 1;
    float WindStrength = 0.1f;
    EffectMask Mask;

    void ApplyRuntime() override;
    void Describe(Fields& fields) override;
};

/// For "Sprite/Cells".
class VoronoiMaterialComponent final : public RecoloringMaterialComponent {
public:
    float CellDensity = 5;
    float Speed = 1;
    float BlendValue = 0.5f;
    EffectMask Mask;

    void ApplyRuntime() override;
    void Describe(Fields& fields) override;
};

/// Has no properties of its own: it lets any material be faded through its colour.
class LaserTagMaterialComponent final : public MaterialInstanceComponent {
public:
    float Value() const override { return _value; }
    void SetValue(float value) override { _value = value; }
    void ApplyRuntime() override {}

private:
    float _value = 0;
};

} // namespace Saltwake::Game
