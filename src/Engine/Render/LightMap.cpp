#include "Engine/Render/LightMap.h"

#include "Base/Prefetch.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ShadowCaster.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Saltwake::Engine {
namespace {

constexpr int ScreenPixelsPerTexel = 4;
constexpr int LampPass = 0;
constexpr int ShadowPass = 1;
constexpr int SofteningPass = 2;
/// How many lights ahead of the one being read the walk asks for their objects.
constexpr std::size_t LookAhead = 8;

} // namespace

LightMap::LightMap() = default;

LightMap::~LightMap() {
    if (WorkerPool* workers = WorkerPool::Find()) workers->Finish(_laying);
}

void LightMap::Gather(const Stage& stage, const Camera& camera) {
    WorkerPool* workers = WorkerPool::Find();
    if (workers) workers->Finish(_laying);
    _laid = {};
    if (!workers || workers->Threads() == 0 || stage.Lights.empty()) return;
    if (!_material) _material = Material::Create("Engine/Light");
    // A worker works out no placement: working one out tells its parent, which another may be telling too.
    for (const Light* light : stage.Lights) light->GetSceneObject().WorldTransform();
    for (const ShadowCaster* caster : stage.ShadowCasters) caster->GetSceneObject().WorldTransform();
    _stage = &stage;
    _camera = &camera;
    _laid.View = camera.WorldBounds();
    // To a worker at once, as the main thread goes on to the renderers.
    _laying = workers->Queue(&LightMap::LayOnWorker, this);
    workers->Flush();
}

void LightMap::LayOnWorker(void* map) {
    LightMap& self = *static_cast<LightMap*>(map);
    self.Lay(*self._stage, *self._camera, self._laid.View);
}

void LightMap::Prepare(Gpu& gpu, const Stage& stage, const Camera& camera, DrawSetup& setup) {
    if (WorkerPool* workers = WorkerPool::Find()) workers->Finish(_laying);
    const Bounds view = camera.WorldBounds();
    // What no worker laid, or one laid for another view, is laid here; so is what failed there, which fails
    // again here for the frame to report.
    if (!_laid.Done || _laid.View != view || _stage != &stage || _camera != &camera) Lay(stage, camera, view);
    _stage = nullptr;
    _camera = nullptr;
    if (_laid.GlobalLight) setup.GlobalLight = *_laid.GlobalLight;
    if (!_laid.HasLamps) return;

    RenderTexture::Fit(_texture, Screen::Width() / ScreenPixelsPerTexel,
                       Screen::Height() / ScreenPixelsPerTexel);
    const bool hasShadows = _batcher.Batches().size() > 1;
    gpu.Clear(_texture, (setup.GlobalLight * 0.5f).WithAlpha(0));
    gpu.Draw(_batcher, {.Target = _texture, .ViewToWorld = setup.ViewToWorld});
    setup.LightMap = _texture;
    if (!hasShadows) return;
    RenderTexture::Fit(_softened, _texture->Width(), _texture->Height());
    gpu.Fill(_softened, _texture, *_material, SofteningPass);
    setup.LightMap = _softened;
}

void LightMap::Lay(const Stage& stage, const Camera& camera, const Bounds& view) {
    _laid = {.View = view};
    // Lamps without shadows share one draw call, so they go first, each group in the stage's order.
    std::vector<const Light*>& lamps = _lamps;
    lamps.clear();
    _shadowed.clear();
    const std::vector<Light*>& lights = stage.Lights;
    for (std::size_t index = 0; index < lights.size(); ++index) {
        // Each light, and a while later its object, is asked for some way ahead of the one being read.
        if (index + 2 * LookAhead < lights.size()) Prefetch(lights[index + 2 * LookAhead], 64);
        if (index + LookAhead < lights.size()) Prefetch(&lights[index + LookAhead]->GetSceneObject(), 64);
        const Light* light = lights[index];
        if (!camera.Sees(*light)) continue;
        if (light->Kind() == LightKind::Global) _laid.GlobalLight = light->Emission();
        else if (light->Intensity() > 0 && light->WorldBounds().Overlaps(view))
            (light->ShadowStrength() <= 0 ? lamps : _shadowed).push_back(light);
    }
    lamps.insert(lamps.end(), _shadowed.begin(), _shadowed.end());
    _laid.HasLamps = !lamps.empty();
    if (lamps.empty()) {
        _laid.Done = true;
        return;
    }

    if (!_material) _material = Material::Create("Engine/Light");
    _batcher.Begin(view);
    for (const Light* lamp : lamps) {
        if (lamp->ShadowStrength() > 0) AddShadows(*lamp, stage, camera);
        AddLamp(*lamp);
    }
    _laid.Done = true;
}

/// Drawing a lamp also wipes the shadows that were laid down for it.
void LightMap::AddLamp(const Light& lamp) {
    _batcher.SetClip(std::nullopt);
    _batcher.SetState(nullptr, _material, LampPass);
    lamp.Draw(_batcher);
}

void LightMap::AddShadows(const Light& lamp, const Stage& stage, const Camera& camera) {
    const Bounds reach = lamp.WorldBounds();
    _batcher.SetClip(reach);
    _batcher.SetState(nullptr, _material, ShadowPass);
    for (const ShadowCaster* caster : stage.ShadowCasters) {
        if (!camera.Sees(*caster) || !caster->WorldBounds().Overlaps(reach)) continue;
        caster->DrawShadow(_batcher, reach.Center(), glm::length(reach.Extents()), lamp.ShadowStrength());
    }
}

} // namespace Saltwake::Engine
