#pragma once

#include "Engine/Render/Gpu.h"

namespace Saltwake::Engine {

class Camera;
class Light;
struct Stage;

/// Gathers the light that a camera sees into a small texture, which lit materials multiply by.
/// A view without lamps needs neither the texture nor the work of reading it.
class LightMap {
public:
    LightMap();
    ~LightMap();

    /// Fills in the setup's light. The texture is good until the next call.
    void Prepare(Gpu& gpu, const Stage& stage, const Camera& camera, DrawSetup& setup);

private:
    void AddLamp(const Light& lamp);
    void AddShadows(const Light& lamp, const Stage& stage, const Camera& camera);

    Batcher _batcher;
    /// Those in view, those without shadows first, and those with them: kept from frame to frame.
    std::vector<const Light*> _lamps;
    std::vector<const Light*> _shadowed;
    Ref<Material> _material;
    Ref<RenderTexture> _texture;
    Ref<RenderTexture> _softened;
};

} // namespace Saltwake::Engine
