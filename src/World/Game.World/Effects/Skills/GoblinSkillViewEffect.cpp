/*
 * Runs a deployed gun as a physics object with its own per-frame loop. The constructor clones the
 * turret out of the hero's view, looks up its barrel, fire point and emitter, then starts the loop
 * and throws the clone. A frame runs search, aim and fire in that order, so a shot uses the angle
 * and lock worked out in the same frame. The emitter answers through OnEmit, which handles recoil
 * and particles. A null turret turns the update and the throw into no-ops.
 */
#include "World/Game.World/Effects/Skills/GoblinSkillViewEffect.h"

#include "Base/Log.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Model/Game.Models/Effects/Kinds/MarkerEffect.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/LoopTime.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/Utils/VectorUtils.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/VisualEffects/EventSpawnEffectParams.h"
#include "World/Game.World/WorldLevelData.h"

#include <cmath>

namespace Saltwake::World {
namespace {

// Degrees per second: a frame of 0.016 s lets the barrel turn by at most 11.2 degrees.
constexpr float TurnSpeed = 700;
// Seconds between target searches, which cast rays against the ground and so are not run every
// frame.
constexpr float SearchPeriod = 0.2f;

} // namespace

// The fire clock starts three quarters full, so the first shot can come early: with TickRateMs 400
// the period is 0.4 s, the clock starts at 0.3 and is ready after 0.1 s. This relies on _tickRate
// being declared before _eta.
GoblinSkillViewEffect::GoblinSkillViewEffect(CharacterView& character, MarkerEffect& effect,
                                             EffectCalculator& calculator)
    : _tickRate(static_cast<float>(effect.Description().TickRateMs) / 1000), _eta(0.75f * _tickRate),
      _effect(&effect), _character(&character), _worldLevelData(Locator::Resolve<WorldLevelData>()) {
    BLFrameworkExtensions::Bind(calculator.Attach(calculator.Categories().DurationRestored, this,
                                                  &GoblinSkillViewEffect::OnDurationRestore),
                                this);
    CharacterViewMappingBase& mapping = *character.View();
    const SceneObject* original = mapping.Root->Find("GoblinTurret");
    // Leaving here keeps _turret null and the update loop unsubscribed; a later duration restore
    // then reaches Throw, which returns at once.
    if (!original) {
        Log::Error("GoblinSkillViewEffect::ctor/{} has no GoblinTurret", mapping.Root->Name());
        return;
    }
    GravityScale = 7;
    ElasticityY = 0.1f;
    _turret = Engine::Instantiate(*original);
    _turret->SetActive(true);
    Setup(*_turret, mapping.Position(), /*physicLoop=*/true);
    for (ParticleEmitter* particles : _turret->GetComponentsInChildren<ParticleEmitter>(true))
        _rotatedParticleSystems.emplace_back(particles);
    _machineGunBarrel = &Deref(_turret->Find("MachineGunBarrel"));
    _firePoint = &Deref(_machineGunBarrel->Find("FirePoint"));
    _machineGunBarrelImg = _machineGunBarrel->Find("Img");
    // Without a valid emitter the turret still lands and aims, but OnUpdate stops short of
    // emitting.
    if (auto* emitters = _firePoint->GetComponent<ItemEmitterComponent>()) {
        emitters->Create(character);
        if (emitters->Validate()) _emitter = &emitters->GetEmitter(0);
    }
    if (_emitter) {
        _emitter->SkillEmitter = true;
        _emitter->Emitted.Add({this, &GoblinSkillViewEffect::OnEmit});
    }
    LoopOn(Loops::Update, {this, &GoblinSkillViewEffect::OnUpdate});
    Play();
    Throw();
}

// Serves both the first throw and a renewed one, so it resets everything that depends on the
// hero's present place and facing: barrel angle, position, air time and velocity. Callers must
// make sure that the character has a view.
void GoblinSkillViewEffect::Throw() {
    if (!_turret) return;
    CharacterViewMappingBase& mapping = *_character->View();
    const bool left = mapping.GetDirection() == HorizontalDirection::Left;
    _toAngle = left ? 180.f : 0.f;
    SetBarrelAngle(_toAngle);
    SetPosition(mapping.Position());
    TimeInAir = 0;
    Velocity = {left ? -3.f : 3.f, 2};
}

void GoblinSkillViewEffect::OnDurationRestore(const CoreParams&, const EffectCalculatorHandlerArgs& args) {
    // The calculator reports restores of other effects too, so the effect is matched by identity.
    // The view is checked here because Throw dereferences it.
    if (args.RestoredEffect == _effect.Get() && _character && _character->View()) Throw();
}

void GoblinSkillViewEffect::SetBarrelAngle(float angle) {
    if (_machineGunBarrel) _machineGunBarrel->SetLocalRotation(angle);
}

void GoblinSkillViewEffect::OnUpdate() {
    if (!_turret || !_firePoint) return;
    const float dt = LTime::DeltaTime();
    // Recoil recovery: OnEmit puts the barrel image at x = -0.18, and adding dt moves it forward
    // one unit per second, so it is back at rest after about 0.18 s.
    if (_machineGunBarrelImg) {
        const Vector3 local = _machineGunBarrelImg->LocalPosition();
        if (local.x < _machineGunBarrelImgLocalPosX)
            _machineGunBarrelImg->SetLocalPosition({local.x + dt, local.y, local.z});
        else _machineGunBarrelImg->SetLocalPosition({_machineGunBarrelImgLocalPosX, 0, 0});
    }
    FindNewTarget(dt);
    Aiming(dt);
    _eta += dt;
    // The clock keeps running without a lock, so a turret that has waited a full period fires as
    // soon as it locks on. Resetting to zero drops the excess, so shots are never closer than one
    // period.
    if (_eta >= _tickRate && _targetLocked) {
        _eta = 0;
        if (!_emitter) return;
        _emitter->SetAngle(_toAngle);
        _emitter->Emit(EmitData::Empty);
        const auto params = New<EventSpawnEffectParams>();
        params->Point = _emitter->Position();
        // Only the message depends on the hero's view still existing; the shot has already gone
        // out.
        if (_character) _character->SendMessage(GoblinTurretFiring, params.Get());
    }
}

// Between searches the previous target stays in _lastTarget, which is why Aiming checks again that
// it is alive and has a view.
void GoblinSkillViewEffect::FindNewTarget(float dt) {
    _setTargetEta += dt;
    if (_setTargetEta < SearchPeriod) return;
    _setTargetEta = 0;
    // The penalty of -1 leaves out enemies behind ground, so the turret does not aim at what it
    // cannot see.
    _targets = _worldLevelData ? SkillTargets::Find(*_worldLevelData, _firePoint->Position(), -1)
                               : std::vector<Target>();
    _lastTarget = _targets.empty() ? nullptr : _targets.front().character.Get();
}

// Flattens a downward aim to the nearer horizontal: 200 becomes 180 and 300 becomes 0, while 0 to
// 180 pass unchanged.
float GoblinSkillViewEffect::CloseRangeAngle(float angle) {
    if (angle > 180 && angle < 270) angle = 180;
    if (angle > 270) angle = 0;
    return angle;
}

float GoblinSkillViewEffect::TurnTowards(float from, float to, float maxStep) {
    // The difference is brought into the range above -180 up to 180. From 350 to 10 it is -340,
    // which becomes 20, so the turn goes forward through 360. With a step of 11.2 the result is
    // 361.2: angles are not wrapped, and callers must compare them modulo 360.
    float delta = std::fmod(to - from, 360.f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    if (std::abs(delta) < maxStep) return to;
    return from + (delta > 0 ? maxStep : -maxStep);
}

void GoblinSkillViewEffect::Aiming(float dt) {
    // Cleared first, so that each early return below leaves the turret unable to fire.
    _targetLocked = false;
    if (!_lastTarget || _lastTarget->Model().IsDead() || !_lastTarget->View()) return;
    const Vector3 from = _firePoint->Position();
    const Vector3 to = _lastTarget->View()->GetTargetPosition();
    float angle = VectorExtensions::ToAngle(to - from);
    if (glm::length(to - from) < 1.5f) angle = CloseRangeAngle(angle);
    _toAngle = TurnTowards(_toAngle, angle, TurnSpeed * dt);
    SetBarrelAngle(_toAngle);
    // Measures the remaining error around the circle, since _toAngle may lie past 360: 361.2
    // against 10 gives 351.2, hence 8.8 degrees and no lock. The lock needs less than 1 degree.
    float off = std::fmod(std::abs(_toAngle - angle), 360.f);
    if (off > 180) off = 360 - off;
    _targetLocked = off < 1;
}

void GoblinSkillViewEffect::OnEmit(Vector3, float angle, const EmitData&) {
    if (_machineGunBarrelImg) _machineGunBarrelImg->SetLocalPosition({-0.18f, 0, 0});
    for (const Weak<ParticleEmitter>& particles : _rotatedParticleSystems) {
        if (!particles) continue;
        // Angles are kept in degrees here, while the particle start rotation is given in radians.
        particles->Settings().SetStartRotation(angle * Math::DegreesToRadians);
        particles->Play();
    }
}

// Unsubscribes from the loops and the emitter first, so neither calls back into a dropped object.
void GoblinSkillViewEffect::OnDrop() {
    LoopOffAll();
    if (_emitter) _emitter->Emitted.Remove({this, &GoblinSkillViewEffect::OnEmit});
    if (_turret) {
        // The member is emptied before the fade starts, and the listener's own reference keeps the
        // scene object alive until it destroys it when the fade ends, by which time this effect
        // may be gone.
        const Ref<SceneObject> turret = std::exchange(_turret, nullptr);
        const Ref<IFuture> fade = New<MaterialInstanceAlphaCompositeFuture>(turret.Get(), 1.f, 0.f, 0.5f);
        fade->AddListener(FutureCompletionState::Both, [turret] { turret->Destroy(); });
        fade->Run();
    }
    PhysicalObject::OnDrop();
}

} // namespace Saltwake::World
