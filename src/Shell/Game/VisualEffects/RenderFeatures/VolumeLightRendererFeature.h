#pragma once

#include "Engine/Render/ScreenPass.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Draws the shafts of the current `VolumeMaskComponent`, with that component's textures and material.
class VolumeLightRendererFeature final : public ScreenPass {
public:
    bool IsWanted(const Camera& camera) override;
    void Execute(const Camera& camera, RenderTexture& picture) override;
};

} // namespace Saltwake::Game
