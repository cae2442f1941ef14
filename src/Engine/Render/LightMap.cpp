#include "Engine/Render/LightMap.h"

#include "Base/Prefetch.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ShadowCaster.h"
#include "Engine/Render/Texture.h"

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
LightMap::~LightMap() = default;

void LightMap::Prepare(Gpu& gpu, const Stage& stage, const Camera& camera, DrawSetup& setup) {
    const Bounds view = camera.WorldBounds();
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
        if (light->Kind() == LightKind::Global) setup.GlobalLight = light->Emission();
        else if (light->Intensity() > 0 && light->WorldBounds().Overlaps(view))
            (light->ShadowStrength() <= 0 ? lamps : _shadowed).push_back(light);
    }
    lamps.insert(lamps.end(), _shadowed.begin(), _shadowed.end());
    if (lamps.empty()) return;

    if (!_material) _material = Material::Create("Engine/Light");
    RenderTexture::Fit(_texture, Screen::Width() / ScreenPixelsPerTexel,
                       Screen::Height() / ScreenPixelsPerTexel);
    _batcher.Begin(view);
    for (const Light* lamp : lamps) {
        if (lamp->ShadowStrength() > 0) AddShadows(*lamp, stage, camera);
        AddLamp(*lamp);
    }
    const bool hasShadows = _batcher.Batches().size() > 1;
    gpu.Clear(_texture, (setup.GlobalLight * 0.5f).WithAlpha(0));
    gpu.Draw(_batcher, {.Target = _texture, .ViewToWorld = setup.ViewToWorld});
    setup.LightMap = _texture;
    if (!hasShadows) return;
    RenderTexture::Fit(_softened, _texture->Width(), _texture->Height());
    gpu.Fill(_softened, _texture, *_material, SofteningPass);
    setup.LightMap = _softened;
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
