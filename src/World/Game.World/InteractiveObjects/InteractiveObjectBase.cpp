/*
 * Tracks whether the hero is near an object and reports each change through events. Once
 * initialized, an update loop runs Tick, which turns a change of distance into visuals, then
 * `ObjectAdded` or `ObjectRemoved`, then the zone hook. `_inZone` ties this together: it is set
 * before anything is raised and is the first thing Leave clears, so OnDisable and
 * OnComponentDestroy can follow each other without leaving twice. The particles are switched from
 * outside through PlayParticles, and a dialog interrupts them.
 */
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Template.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

namespace {

void SetAllActive(const std::vector<Weak<SceneObject>>& objects, bool active) {
    for (const Weak<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

} // namespace

void InteractiveObjectBase::Describe(Fields& fields) {
    fields.Optional("addParticles", _addParticles);
    fields.Optional("createButton", _createButton);
    fields.Optional("distance", _distance);
    fields.Optional("activateIsNear", _activateIsNear);
    fields.Optional("activateIsFar", _activateIsFar);
    fields.Optional("lockActivationIsNear", _lockActivationIsNear);
    fields.Optional("lockActivationIsFar", _lockActivationIsFar);
    fields.Optional("checkWhenStayInZone", _checkWhenStayInZone);
    fields.Optional("activeZone", _activeZone);
}

void InteractiveObjectBase::OnCreate() {
    // Each object begins with its far look; the two locks do not apply here.
    SetAllActive(_activateIsNear, false);
    SetAllActive(_activateIsFar, true);
}

bool InteractiveObjectBase::InitializationCheck() {
    return ActiveSections::AreAllInitialized();
}

void InteractiveObjectBase::Initialize() {
    _worldLevelData = Locator::Resolve<WorldLevelData>();
    _loopTransit = New<ControlLoopTransit>();
    _loopTransit->LoopOn(Loops::Update, {this, &InteractiveObjectBase::Tick});
    // OnEnable may have run before the loop existed and found nothing to play, so an enabled
    // object starts it here. A disabled one waits for its next OnEnable.
    if (IsActiveAndEnabled()) _loopTransit->Play();
}

void InteractiveObjectBase::OnEnable() {
    if (_loopTransit) _loopTransit->Play();
    GEvent::Attach(DialogComponentBase::Start, {this, &InteractiveObjectBase::OnDialogStart});
    GEvent::Attach(DialogComponentBase::Finish, {this, &InteractiveObjectBase::OnDialogFinish});
}

void InteractiveObjectBase::OnDisable() {
    GEvent::Detach(DialogComponentBase::Start, {this, &InteractiveObjectBase::OnDialogStart});
    GEvent::Detach(DialogComponentBase::Finish, {this, &InteractiveObjectBase::OnDialogFinish});
    if (_loopTransit) _loopTransit->Pause();
    // A disabled object no longer ticks and could not notice the hero walking away, so it leaves
    // now. At application quit nothing more is raised.
    if (_inZone && !_isApplicationQuit) Leave();
}

void InteractiveObjectBase::OnComponentDestroy() {
    if (const Ref<ControlLoopTransit> transit = std::exchange(_loopTransit, nullptr)) transit->Drop();
    if (_inZone && !_isApplicationQuit) Leave();
}

void InteractiveObjectBase::Leave() {
    _inZone = false;
    DeactivateObject();
    OnZoneExit();
}

void InteractiveObjectBase::Tick() {
    if (!_worldLevelData || _worldLevelData->IsDestroying) return;

    const CharacterView* hero = _worldLevelData->Hero();
    if (hero && hero->View()) {
        const Vector2 heroPosition(hero->View()->Position());
        const Vector2 position(GetSceneObject().Position());
        // The limit itself counts as near: with the default of 1.5, a hero at 1.5 is in and one at
        // 1.6 is out.
        if (glm::length(heroPosition - position) <= _distance) {
            // The active zone decides on entry only; after that the distance alone decides when
            // the object leaves.
            if (!_inZone && CheckInColliderZone()) {
                _inZone = true;
                ActivateObjectVisual();
                GEvent::Call(ObjectAdded, this);
                OnZoneEnter();
            }
            // This also runs in the frame of entry, right after `ObjectAdded`. Raising it again
            // each frame lets an object that had no button to offer at first get one later, while
            // the hero stands still.
            if (_checkWhenStayInZone && CheckInColliderZone()) {
                ActivateObjectVisual();
                GEvent::Call(ObjectStayed, this);
            }
        } else if (_inZone) {
            Leave();
        }
    }
    // Runs whether or not the hero is near, but no longer once the level is being destroyed.
    OnTick();
}

bool InteractiveObjectBase::CheckInColliderZone() const {
    return !_activeZone || _activeZone->Contains(Vector2(GetSceneObject().Position()));
}

void InteractiveObjectBase::ActivateObjectVisual() {
    SetAllActive(_activateIsNear, true);
    // When locked, the far objects stay on beside the near ones.
    if (!_lockActivationIsFar) SetAllActive(_activateIsFar, false);
}

void InteractiveObjectBase::DeactivateObjectVisual() {
    // When locked, the near objects stay on after the hero has left.
    if (!_lockActivationIsNear) SetAllActive(_activateIsNear, false);
    SetAllActive(_activateIsFar, true);
}

void InteractiveObjectBase::DeactivateObject() {
    DeactivateObjectVisual();
    GEvent::Call(ObjectRemoved, this);
}

bool InteractiveObjectBase::PlayParticles(bool play) {
    // The effect is made when it is first to play and then kept; stopping one that was never made
    // returns false.
    if (play && _addParticles && !_particlesObject) {
        _particlesObject = Assets::Load<Template>(ParticleVFX)->Instantiate(&GetSceneObject());
        _particlesObject->SetLocalPosition({0, 0, 0});
        _particles = _particlesObject->GetComponentInChildren<ParticleEmitter>(true);
        // Stopped at once, so that the check below sees a change and the first play returns true
        // even if the template starts by itself.
        if (_particles) _particles->Stop();
    }
    if (!_particles) return false;
    if (play && !_particles->IsPlaying()) {
        _particles->Play();
        return true;
    }
    if (!play && _particles->IsPlaying()) {
        _particles->Stop();
        return true;
    }
    return false;
}

void InteractiveObjectBase::OnDialogStart(Object*) {
    // Marks only an effect that was really running, so that the end of the dialog lights no object
    // that was dark before it.
    if (PlayParticles(false)) _psWasStopped = true;
}

void InteractiveObjectBase::OnDialogFinish(Object*) {
    // If the button went away during the dialog, the effect stays off.
    if (_psWasStopped && _hasButton) {
        PlayParticles(true);
        _psWasStopped = false;
    }
}

} // namespace Saltwake::World
