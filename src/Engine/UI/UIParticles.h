#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleCloud.h"
#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

/// A particle effect on a canvas: sorted, faded and clipped like an image. It has the fields of a
/// `ParticleEmitter`, and one of its units covers "Unit" units of the canvas. Its controls take in
/// the effects below it too. Disabling it clears it.
class UIParticles final : public UIElement {
public:
    ParticleSettings& Settings() { return _cloud.Settings; }

    /// Freezes the particles where they are.
    void Pause();
    void Resume();
    /// Of this effect alone.
    int ParticleCount() const { return _cloud.Count(); }

    void Paint(UIPainter& painter) override;
    bool IsSteady() const override { return false; }
    void Describe(Fields& fields) override;
    void OnElementEnabled() override;
    void OnLateUpdate() override;
    void OnElementDisabled() override;

private:
    std::vector<UIParticles*> Family() const;
    Transform Emitter() const;

    ParticleCloud _cloud;
    MaterialField _material;
    float _unit = 64;
    bool _autoPlay = true;
    bool _isPaused = false;
    Batcher _quads;
};

} // namespace Saltwake::Engine
