#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/ScreenPass.h"
#include "Engine/Render/Texture.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Shafts of light out of the bright parts of a comic, in its player's `ShaftsColor`. Idle while that is
/// black.
class SequencesRendererFeature final : public ScreenPass {
public:
    bool Enabled = true;
    float Pow = 2;
    float WhiteLevel = 0.5f;
    int BlurSamples = 100;
    float BlurRadius = 0.01f;
    float BlurStrength = 0.8f;
    /// In the viewport.
    Vector3 LightPosition{0.5f, 0.65f, 0};

    bool IsWanted(const Camera& camera) override;
    void Execute(const Camera& camera, RenderTexture& picture) override;

private:
    void SetUpMaterial();

    Ref<Material> _material;
    Ref<RenderTexture> _mask;
    Ref<RenderTexture> _shafts;
    Ref<RenderTexture> _result;
};

} // namespace Saltwake::Game
