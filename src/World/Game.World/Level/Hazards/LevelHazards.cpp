/*
 * Runs three hazards: a rock that falls once, a floor that breaks and a turret that fires at
 * intervals. Rock and turret share CreateEmitter, wait for the level data and drop their emitter
 * when destroyed. Rock and floor build a key from their position and store it under the current
 * encounter, and Initialize looks that key up to restore the fallen or broken state.
 */
#include "World/Game.World/Level/Hazards/LevelHazards.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Level/LevelUtil.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

constexpr std::string_view Section = "Encounter";

// Without a current encounter nothing counts as remembered, and Remember stores nothing, so a rock
// or floor then starts out whole.
bool IsRemembered(const std::string& key) {
    const std::optional<std::string> encounter = LevelUtil::CurrentEncounterKey();
    return encounter && SaveDataService::CheckKey(Section, *encounter, key);
}

void Remember(const std::string& key) {
    if (const std::optional<std::string> encounter = LevelUtil::CurrentEncounterKey())
        SaveDataService::CreateKey(Section, *encounter, key);
}

/// Fires for the level itself, from wherever the hazard stands.
Ref<EmitterBase> CreateEmitter(const std::string& key, SceneObject& tracked) {
    IDescription& emitters = GlobalState::Context()->GetDataSources().GetChild(BlEntityId::Emitters);
    const Ref<EmitterBase> emitter = EmitterFactory::Create(
        LevelUtil::GetLevelHazardOwner(), CastTo<EmitterDescription>(emitters.GetChild(key)));
    // The emitter follows the hazard's object, so a shot starts from where that object is at the
    // time and not from where it was at creation.
    emitter->SetTrackingTransform(&tracked);
    return emitter;
}

} // namespace

void FallingRockComponent::Describe(Fields& fields) {
    fields.Required("emitterKey", _emitterKey);
    fields.Optional("offsetTime", _offsetTime);
    fields.Optional("width", _width);
    fields.Optional("audioClip", _audioClip);
}

bool FallingRockComponent::InitializationCheck() {
    _worldLevelData = WorldLevelData::ResolveReady();
    return _worldLevelData;
}

void FallingRockComponent::Initialize() {
    SceneObject& rock = GetSceneObject();
    _fallingRockKey = LevelUtil::HazardKey(KeyPrefix, rock.Position());
    // A rock that has already been set off in this encounter goes at once. `_work` stays false and
    // no emitter is made.
    if (IsRemembered(_fallingRockKey)) {
        rock.SetActive(false);
        return;
    }

    // The rock's own x axis points the way it will fall. At a rotation of 270 degrees `along` is
    // (0, -1), so a rock at (10, 20) looks for ground from (10, 18) downwards.
    const float radians = rock.Rotation() * Math::DegreesToRadians;
    const Vector2 along(std::cos(radians), std::sin(radians));
    const Vector2 position(rock.Position());
    const auto ground = Physics::Raycast(position + along * 2.f, along, GroundSearch,
                                         LayerUtil::GetLayerMask(GameLayers::Ground));
    // With no ground in reach the rock stays unarmed: it is still visible, but OnFixedStep returns
    // at its first test.
    if (!ground) return;

    // The area is centred on the rock and as wide as `_width`. For a rock at (10, 20), ground at y
    // = 5 and a width of 2, it spans x from 9 to 11 and y from 5 to 20. This presumes a rock that
    // hangs above the point it hit.
    _rect = Bounds::FromCorner({position.x - _width / 2, ground->Point.y},
                               {_width, position.y - ground->Point.y});
    _work = true;
    _emitter = CreateEmitter(_emitterKey, rock);
}

// Works in two phases. Until `_prepare` is set it looks for the hero every CheckPeriod; after that
// it only counts `_offsetTime` down and then drops the rock, even if the hero has left the area.
void FallingRockComponent::OnFixedStep() {
    if (!_work || !_worldLevelData || _worldLevelData->IsDestroying) return;
    const float dt = Time::FixedDeltaTime();
    if (_prepare) {
        _offsetTime -= dt;
        if (_offsetTime <= 0) Drop();
        return;
    }

    _eta += dt;
    if (_eta < CheckPeriod) return;
    _eta = 0;
    const CharacterView* hero = _worldLevelData->Hero();
    if (!hero || !hero->View()) return;
    const Vector2 target(hero->View()->GetTargetPosition());
    if (target.x >= _rect.min.x && target.x < _rect.max.x && target.y >= _rect.min.y &&
        target.y < _rect.max.y) {
        _prepare = true;
        // Kept at once, so that a rock that the hero has set off is gone even if the level ends before it
        // lands.
        Remember(_fallingRockKey);
    }
}

void FallingRockComponent::Drop() {
    // Cleared first, so later steps return early and the rock cannot fire twice.
    _work = false;
    _emitter->SetAngle(LevelUtil::ShootingAngle(GetSceneObject()));
    _emitter->Emit(EmitData::Empty);
    LevelUtil::PlaySound(_audioClip, GetSceneObject().Position());
    // Comes last, since the emitter tracks this object and the angle and the sound are taken from
    // it.
    GetSceneObject().SetActive(false);
}

void FallingRockComponent::OnComponentDestroy() {
    // The field is emptied before the emitter is dropped, so a second call finds nothing to drop.
    if (_emitter) std::exchange(_emitter, nullptr)->Drop();
}

void DestructibleFloorComponent::Describe(Fields& fields) {
    fields.Required("view", _view);
    fields.Optional("hit", _hit);
    fields.Optional("shakeIntensity", _shakeIntensity);
    fields.Optional("shakeFrequency", _shakeFrequency);
    fields.Optional("shakeTime", _shakeTime);
    fields.Optional("audioClip", _audioClip);
}

// The collider is fetched here because Initialize, IsBroken and Break all work through it.
void DestructibleFloorComponent::OnComponentStart() {
    GetSceneObject().SetLayer(LayerUtil::GetLayer(GameLayers::Ground));
    _collider = GetSceneObject().GetComponent<BoxCollider>();
}

void DestructibleFloorComponent::Initialize() {
    _destructibleFloorKey = LevelUtil::HazardKey(KeyPrefix, GetSceneObject().Position());
    // A floor broken earlier in this encounter comes back broken, without the sound, shake and
    // particles of Break.
    if (!IsRemembered(_destructibleFloorKey)) return;
    if (_collider) _collider->SetEnabled(false);
    if (_view) _view->SetActive(false);
}

// The disabled collider is itself the record of the break, which also covers a floor restored by
// Initialize. A floor without a collider never reports itself broken.
bool DestructibleFloorComponent::IsBroken() const {
    return _collider && !_collider->IsEnabled();
}

void DestructibleFloorComponent::Break() {
    LevelUtil::PlaySound(_audioClip, GetSceneObject().Position());
    CameraShake::Start(_shakeIntensity, _shakeFrequency, _shakeTime, "6D Shake");
    if (_collider) _collider->SetEnabled(false);
    if (_view) _view->SetActive(false);
    if (_hit) {
        // Activated before it plays, so the level may keep the effect switched off until the floor
        // breaks.
        _hit->GetSceneObject().SetActive(true);
        _hit->Play();
    }
    // Break may come before Initialize has built the key, so it is built here if need be.
    if (_destructibleFloorKey.empty())
        _destructibleFloorKey = LevelUtil::HazardKey(KeyPrefix, GetSceneObject().Position());
    Remember(_destructibleFloorKey);
}

void TurretComponent::Describe(Fields& fields) {
    fields.Required("emitterKey", _emitterKey);
    fields.Optional("offsetTime", _offsetTime);
    fields.Optional("disableTime", _disableTime);
    fields.Optional("audioClip", _audioClip);
}

bool TurretComponent::InitializationCheck() {
    _worldLevelData = WorldLevelData::ResolveReady();
    return _worldLevelData;
}

void TurretComponent::Initialize() {
    _emitter = CreateEmitter(_emitterKey, GetSceneObject());
}

void TurretComponent::OnUpdate() {
    // `_emitter` exists only once Initialize has run, so IsReady has to be tested before anything
    // is fired.
    if (!IsReady() || !_worldLevelData || _worldLevelData->IsDestroying) return;
    const float dt = Time::DeltaTime();
    // The one-off delay, which can set turrets out of step with each other. The frame that uses it
    // up still returns, so the first shot comes a frame later at the earliest.
    if (_offsetTime > 0) {
        _offsetTime -= dt;
        return;
    }
    // Starts at -1, so the first shot needs no pause. Zero still counts as waiting, so even a
    // `_disableTime` of 0 leaves a frame between shots.
    if (_disableTimeElapsed >= 0) {
        _disableTimeElapsed -= dt;
        return;
    }
    const CharacterView* hero = _worldLevelData->Hero();
    if (hero && hero->View()) {
        const Vector3 away = hero->View()->Position() - GetSceneObject().Position();
        // Compares squares to spare a root. A hero 18 and 24 units away on two axes gives 324 +
        // 576 = 900, which is not less than 30 * 30, so the turret holds its fire.
        if (glm::dot(away, away) < Range * Range) {
            _emitter->SetAngle(LevelUtil::ShootingAngle(GetSceneObject()));
            _emitter->Emit(EmitData::Empty);
            LevelUtil::PlaySound(_audioClip, GetSceneObject().Position());
        }
    }
    // The pause begins whether or not a shot was fired. A hero who comes into range just after a
    // test is therefore not shot at until the pause has run out.
    _disableTimeElapsed = _disableTime;
}

void TurretComponent::OnComponentDestroy() {
    if (_emitter) std::exchange(_emitter, nullptr)->Drop();
}

} // namespace Saltwake::World
