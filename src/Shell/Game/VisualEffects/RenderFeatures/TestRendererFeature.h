#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/ScreenPass.h"
#include "Engine/Render/Texture.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Tints the whole view, to show that screen passes work on a device. The game leaves it off.
class TestRendererFeature final : public ScreenPass {
public:
    bool Enabled = false;
    Color Tint = Color::White();

    bool IsWanted(const Camera& camera) override;
    void Execute(const Camera& camera, RenderTexture& picture) override;

private:
    Ref<Material> _material;
    Ref<RenderTexture> _tinted;
};

} // namespace Saltwake::Game
