#pragma once

#include "World/Game.World/Effects/Skills/SkillTargets.h"
#include "World/Game.World/Projectiles/PhysicalObject.h"

namespace Saltwake::BL {
struct CoreParams;
}
namespace Saltwake::Engine {
class ParticleEmitter;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class EffectCalculator;
class MarkerEffect;
struct EffectCalculatorHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
class EmitterBase;
struct EmitData;

/// A machine-gun turret thrown ahead of its hero, which turns its barrel to the nearest enemy in sight and
/// fires at it. Re-applying the skill throws it again.
class GoblinSkillViewEffect final : public PhysicalObject {
public:
    static constexpr std::string_view GoblinTurretFiring = "GoblinTurretFiring";

    GoblinSkillViewEffect(CharacterView& character, MarkerEffect& effect, EffectCalculator& calculator);

    SceneObject* Turret() const { return _turret; }
    float BarrelAngle() const { return _toAngle; }
    CharacterView* LastTarget() const { return _lastTarget; }
    bool IsTargetLocked() const { return _targetLocked; }

    /// Turns `from` towards `to` the short way by at most `maxStep` degrees.
    static float TurnTowards(float from, float to, float maxStep);
    /// The aim at a target that close: never downwards.
    static float CloseRangeAngle(float angle);

private:
    void Throw();
    void OnDurationRestore(const CoreParams& params, const EffectCalculatorHandlerArgs& args);
    void OnUpdate();
    void FindNewTarget(float dt);
    void Aiming(float dt);
    void OnEmit(Vector3 position, float angle, const EmitData& data);
    void SetBarrelAngle(float angle);
    void OnDrop() override;

    float _tickRate;
    float _eta;
    Ref<EmitterBase> _emitter;
    Weak<SceneObject> _firePoint;
    Weak<SceneObject> _machineGunBarrel;
    Weak<SceneObject> _machineGunBarrelImg;
    float _machineGunBarrelImgLocalPosX = 0;
    std::vector<Weak<ParticleEmitter>> _rotatedParticleSystems;
    Ref<MarkerEffect> _effect;
    Weak<CharacterView> _character;
    Ref<WorldLevelData> _worldLevelData;
    Ref<SceneObject> _turret;
    float _toAngle = 0;
    Weak<CharacterView> _lastTarget;
    float _setTargetEta = 0;
    bool _targetLocked = false;
    std::vector<Target> _targets;
};

} // namespace Saltwake::World
