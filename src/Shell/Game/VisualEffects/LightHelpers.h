#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

#include <vector>

namespace Saltwake::Engine {
class Light;
class ParticleEmitter;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// Marks the scene's global light. The marker that was created last counts.
class GlobalLightMarkerComponent final : public Component {
public:
    /// Null while there is none.
    static Light* GlobalLight();

    void OnCreate() override;
};

/// Keeps the particles at and below its object in the colour of the global light, so that unlit ones match
/// the time of day.
class SetGlobalLightParticleSystemComponent final : public Component {
public:
    /// Keeps each emitter's alpha. Without a global light it does nothing.
    void Colorize();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Retint(); }
    void OnUpdate() override;

private:
    static constexpr float Interval = 4;

    void Retint();

    bool _deactivateOnCreate = false;
    std::vector<Weak<ParticleEmitter>> _emitters;
    float _secondsToTint = Interval;
};

/// The world rectangle of the shadow caster on its object, as it stood at creation, neither turned nor
/// scaled.
class ShadowCasterBox2D final : public Component {
public:
    const Bounds& Rect() const { return _rect; }

    void OnCreate() override;

private:
    Bounds _rect;
};

} // namespace Saltwake::Game
