#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Shell/Game/Components/LoopingComponent.h"

namespace Saltwake::Engine {
class Camera;
class Material;
class RenderTexture;
class Shader;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// The result has the screen's size, the others a quarter of it.
struct VolumeLightTextures {
    Ref<RenderTexture> LightMaskTex;
    Ref<RenderTexture> LightTex;
    Ref<RenderTexture> ShaftsTex;
    Ref<RenderTexture> ResultTex;
};

/// The source of shafts of light, such as the sun. Its mask camera goes with the main one, and sees the
/// light as white and whatever stands before it as black. It has textures only while it is enabled.
class VolumeMaskComponent final : public LoopingComponent {
public:
    /// The one that was initialised last, or null.
    static VolumeMaskComponent* Instance();

    VolumeMaskComponent();
    ~VolumeMaskComponent() override;

    Color LightColor = Color::White();
    int RadialBlurSamples = 10;
    float RadialBlurRadius = 1;
    float RadialBlurStrength = 1;

    bool HasTextures() const { return static_cast<bool>(_material); }
    const VolumeLightTextures& Textures() const { return _textures; }
    Material& GetMaterial() const;
    /// In the viewport.
    Vector3 LightPosition() const { return _lightPosition; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void SetUpTextures();
    void FitTextures();
    void FollowMainCamera();

    Ref<Shader> _sunShaftsShader;
    Weak<Camera> _lightMaskCamera;
    Weak<Camera> _mainCamera;
    VolumeLightTextures _textures;
    Ref<Material> _material;
    Vector3 _lightPosition;
};

} // namespace Saltwake::Game
