#pragma once

#include "Engine/Render/Gpu.h"
#include "Engine/WorkerPool.h"

#include <optional>

namespace Saltwake::Engine {

class Camera;
class Light;
struct Stage;

/// Gathers the light that a camera sees into a small texture, which lit materials multiply by.
/// A view without lamps needs neither the texture nor the work of reading it.
///
/// `Gather` hands the lamps to one of the engine's workers, which lays their quads and their shadows while
/// the main thread draws the rest of the camera's view; `Prepare` takes them back. The worker reads the
/// lamps, the shadow casters and their placements, which the main thread works out for it first, the
/// camera's layers and the frame's time, and writes only the light map's own batcher and the lists in which
/// shape lights and casters lay their outlines out.
class LightMap {
public:
    LightMap();
    ~LightMap();

    /// Begins laying the lamps that `camera` sees. Nothing may change them, the shadow casters or the
    /// stage's lists of them until `Prepare`.
    void Gather(const Stage& stage, const Camera& camera);
    /// Fills in the setup's light. The texture is good until the next call.
    void Prepare(Gpu& gpu, const Stage& stage, const Camera& camera, DrawSetup& setup);

private:
    /// What laying the lamps found.
    struct Laid {
        /// The camera's view that they were laid for.
        Bounds View;
        std::optional<Color> GlobalLight;
        bool HasLamps = false;
        /// Laying them ended.
        bool Done = false;
    };

    static void LayOnWorker(void* map);
    /// Into `_batcher`, with their shadows.
    void Lay(const Stage& stage, const Camera& camera, const Bounds& view);
    void AddLamp(const Light& lamp);
    void AddShadows(const Light& lamp, const Stage& stage, const Camera& camera);

    Batcher _batcher;
    /// Those in view, those without shadows first, and those with them: kept from frame to frame.
    std::vector<const Light*> _lamps;
    std::vector<const Light*> _shadowed;
    Ref<Material> _material;
    Ref<RenderTexture> _texture;
    Ref<RenderTexture> _softened;
    /// The worker's: what it lays for, from `Gather` to `Prepare`.
    const Stage* _stage = nullptr;
    const Camera* _camera = nullptr;
    Laid _laid;
    WorkerPool::Ticket _laying;
};

} // namespace Saltwake::Engine
