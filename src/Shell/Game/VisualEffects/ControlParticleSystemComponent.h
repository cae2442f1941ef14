#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class ParticleEmitter;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// The handle of one particle effect. Its object starts hidden, and hides again a while after each stop.
class ControlParticleSystemComponent final : public Component {
public:
    /// The emitter on the same object.
    ParticleEmitter* ParticleSystem() const;
    void SetParticleSystem(ParticleEmitter* emitter);

    /// Seconds of being active until the object is destroyed; 0 or less is never.
    float AutoDestroy() const { return _autoDestroy; }
    void SetAutoDestroy(float seconds) { _autoDestroy = seconds; }
    /// The object whose position it takes in every frame.
    SceneObject* FollowTo() const;
    void SetFollowTo(SceneObject* target);

    void StartParticleSystem();
    /// The particles that are out live on, until the object hides.
    void StopParticleSystem();
    void DisableAfter(float seconds) { _secondsToHide = seconds; }
    /// Pins the effect, or only its height, until it hides. It then returns under `parent`.
    void SetGlobalPosition(Vector3 position, SceneObject* parent, bool yOnly);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Hide();

    float _timeOut = 1;
    float _autoDestroy = -1;
    Weak<ParticleEmitter> _emitter;
    Weak<SceneObject> _followTo;
    /// Negative while nothing is pending.
    float _secondsToHide = -1;
    bool _wasStarted = false;
    Weak<SceneObject> _parent;
    Vector3 _globalPosition;
    bool _useGlobal = false;
    bool _yOnly = false;
};

} // namespace Saltwake::Game
