#include "World/Game.World/Projectiles/ProjectileView.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Time.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Characters/CharacterTypes.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Effects/EffectExtraData.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Model/Game.Models/Projectiles/MovingBehaviourDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileExtraData.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Components/DroppablePullerComponent.h"
#include "Shell/Game/Components/PtrBase.h"
#include "Shell/Game/Components/SceneComponents.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/Tweens/AlphaTweens.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/Projectiles/MoveBehaviours.h"
#include "World/Game.World/Projectiles/Sfx.h"
#include "World/Game.World/Projectiles/SurfaceSpawner.h"
#include "World/Game.World/ViewDescriptions/ProjectileViewDescription.h"
#include "World/Game.World/WorldLevelData.h"

#include <limits>

namespace Saltwake::World {
namespace {

constexpr float Far = std::numeric_limits<float>::max();
constexpr size_t ResultSlots = 8;
/// How long a pierced body is left alone after the projectile last touched it.
constexpr float PierceGrace = 0.1f;

const uint32_t GroundMask = LayerUtil::GetLayerMask(GameLayers::Ground);

/// The character or the destructible that a contact is with.
Object* BodyOf(const CollisionData& data) {
    return data.target ? static_cast<Object*>(data.target) : data.destructible;
}

Ref<Template> LoadTemplate(const std::string& address) {
    if (AssetManager::IsAssetLoaded(address)) return AssetManager::GetAsset<Template>(address);
    return Assets::Load<Template>(address);
}

/// Shows a child that has been waiting, hidden, under the projectile.
void Reveal(const Weak<SceneObject>& child) {
    if (child && !child->IsActive()) child->SetActive(true);
}

void SetDelayedDestroyPaused(SceneObject& object, bool paused) {
    object.GetOrAddComponent<DelayedDestroyComponent>().Pause = paused;
}

} // namespace

void ProjectileSfxComponent::Describe(Fields& fields) {
    fields.Optional("hits", Hits);
    fields.Optional("criticalHit", CriticalHit);
    fields.Optional("killHit", KillHit);
    fields.Optional("createEmitter", CreateEmitter);
    fields.Optional("timeExceeded", TimeExceeded);
    fields.Optional("timeExceededCooldown", TimeExceededCooldown);
}

ProjectileView::ProjectileView(ICharacter& owner, Vector3 startPosition, float startAngle,
                               const ProjectileDescription& description,
                               const MovingBehaviourDescription& movingBehaviourDescription)
    : _description(&description), _owner(&owner), _context(&owner.GetContext()),
      _movingBehaviourDescription(&movingBehaviourDescription), _startPosition(startPosition),
      _startAngle(startAngle), _worldLevelData(Locator::Resolve<WorldLevelData>()),
      _view(&ViewBag::Get<ProjectileViewDescription>(description)), _lastReflectedPoint(Far, Far, Far) {
    _ignoreTargets.reserve(ResultSlots);
}

ProjectileView::~ProjectileView() = default;

void ProjectileView::Create() {
    if (_view->Prefab.empty())
        throw InvalidOperationError("ProjectileView::Create/" + _description->GetPath() +
                                    " has no \"prefab\" to fly");
    const Ref<SceneObject> go = LoadTemplate(_view->Prefab)->Instantiate(_startPosition, _startAngle);
    _go = go;
    go->SetActive(false);
    DroppableObjectExtensions::AttachDroppable(*go, this);

    if (SceneObject* rotated = go->Find("Rotated")) {
        _rotatedPs = rotated;
        for (ParticleEmitter* system : rotated->GetComponentsInChildren<ParticleEmitter>(true))
            _rotatedParticleSystems.emplace_back(system);
        rotated->SetActive(false);
    }

    go->SetPosition(_startPosition);
    go->SetRotation(_startAngle);
    _piercingAmount = _description->Piercing;
    _reflectionsAmount = _description->Reflection;

    Collider* collider = go->GetComponent<Collider>();
    _colliderBox = As<BoxCollider>(collider);
    _colliderCircle = As<CircleCollider>(collider);
    if (!_colliderBox && !_colliderCircle) {
        go->Destroy();
        throw InvalidOperationError("ProjectileView::Create/" + _view->Prefab +
                                    " must have a box or a circle collider");
    }
    _collider = collider;
    collider->SetTrigger(true);

    std::vector<GameLayers> layers;
    if (!_description->IgnoreGround) layers.push_back(GameLayers::Ground);
    if (FactionsUtil::IsAllyFaction(_owner->GetFaction(), Factions::Enemy)) {
        go->SetLayer(LayerUtil::GetLayer(GameLayers::EnemyProjectile));
        LoopOn(CustomLoops::NpcProjectiles, {this, &ProjectileView::OnProjectileUpdate});
        if (!_description->IgnoreCreature) layers.push_back(GameLayers::Player);
        layers.push_back(GameLayers::PlayerShield);
    } else if (FactionsUtil::IsAllyFaction(_owner->GetFaction(), Factions::Hero)) {
        go->SetLayer(LayerUtil::GetLayer(GameLayers::PlayerProjectile));
        LoopOn(CustomLoops::PlayerProjectiles, {this, &ProjectileView::OnProjectileUpdate});
        if (!_description->IgnoreCreature) layers.push_back(GameLayers::Enemy);
        if (!_description->IgnoreShield) layers.push_back(GameLayers::EnemyShield);
        if (!_description->IgnoreDestructible) layers.push_back(GameLayers::DestructibleObject);
    }
    _contactMask = LayerUtil::GetLayerMask(layers);

    Play();

    _movingBehaviour = MovingBehaviourFactory::Create(*_movingBehaviourDescription, *go, Target.Get(),
                                                      TargetPosition, *_context);
    _movingBehaviour->EmitterSpawned.Add(
        [this](Vector3 position, float startRadius) { SpawnEmitter(position, startRadius); });
    _movingBehaviour->SurfaceSpawned.Add({this, &ProjectileView::SpawnSurface});
    if (!_movingBehaviour->HasCourse) {
        // An arc with neither a character nor a point to land on.
        Drop();
        return;
    }

    // The marker goes where the projectile will land: the given point, or else the end of its arc.
    std::optional<Vector2> landing = TargetPosition;
    if (const auto* curve = As<CurveMovingBehaviour>(_movingBehaviour.Get()); curve && !landing)
        landing = curve->EndPosition();
    if (!_view->TargetPrefab.empty() && landing) {
        const Ref<SceneObject> marker = LoadTemplate(_view->TargetPrefab)->Instantiate(Vector3(*landing, 0));
        _targetGo = marker;
        New<SpriteAlphaCompositeFuture>(marker, 0.0f, 1.0f, 0.5f)->Run();
    }

    for (auto [child, name] : {std::pair{&_hit, "Hit"}, {&_scaledTrail, "ScaledTrail"}, {&_trail, "Trail"}}) {
        SceneObject* found = go->Find(name);
        if (!found) continue;
        *child = found;
        found->SetActive(false);
        SetDelayedDestroyPaused(*found, true);
    }
    if (_scaledTrail) {
        _scaledTrail->SetParent(nullptr);
        _scaledTrail->SetRotation(0);
    }
    if (_trail) _trail->SetParent(nullptr);

    Activate();
    CalcPositionAndCollide(go->Position());
}

void ProjectileView::Activate() {
    if (!_go || _elapsedLifetime < _view->ShowDelay || _go->IsActive()) return;
    _go->SetActive(true);
    Reveal(_hit);
    Reveal(_scaledTrail);
    Reveal(_trail);
}

void ProjectileView::OnProjectileUpdate() {
    if (!_go) {
        Drop();
        return;
    }
    const float dt = LTime::DeltaTime();
    MoveBehaviourBase& moving = *_movingBehaviour;

    moving.Move(dt);
    if (!Alive()) return;
    if (moving.Physical && moving.Collided() && _reflectionsAmount > 0 && !_description->ExplosionOnGround)
        --_reflectionsAmount;

    const float angle = moving.Angle;
    _go->SetRotation(angle);
    if (_scaledTrail) {
        const Vector3 scale = angle > 90 && angle < 270 ? Vector3(-1, 1, 1) : Vector3(1, 1, 1);
        for (const Ref<SceneObject>& child : _scaledTrail->Children()) child->SetLocalScale(scale);
    }
    if (_trail) _trail->SetRotation(angle);

    const float startRotation = -angle * Math::DegreesToRadians;
    for (const Weak<ParticleEmitter>& system : _rotatedParticleSystems) {
        if (!system || std::abs(system->Settings().StartRotation() - startRotation) <= 0.1f) continue;
        system->Settings().SetStartRotation(startRotation);
        system->Restart();
    }
    Reveal(_rotatedPs);

    const int amount = _reflectionsAmount;
    const Vector3 direction = moving.MovingDirection();
    const float distance = glm::distance(moving.PrevPosition, moving.NextPosition);
    if (std::isfinite(distance)) {
        Vector3 point = moving.PrevPosition;
        const auto stepAndCheck = [&](Vector3 step) {
            point += step;
            CalcPositionAndCollide(point);
            if (!Alive() || _destroy) return false;
            if (_reflectionsAmount < amount) {
                Reflect(point);
                return false;
            }
            return true;
        };
        bool goOn = true;
        if (distance > 1) {
            const int steps = static_cast<int>(distance);
            for (int step = 0; step < steps && goOn; ++step) goOn = stepAndCheck(direction);
        }
        if (goOn) goOn = stepAndCheck(direction * std::fmod(distance, 1.0f));
        // A contact or a bounce ends the pass.
        if (!goOn) return;
    }

    _elapsedExplosionTime += dt;
    if (_elapsedExplosionTime >= _description->ExplosionTime &&
        (!_description->ExplosionOnGround || moving.IsOnGround())) {
        Vector3 position = moving.PrevPosition;
        if (moving.IsOnGround()) position += Vector3(0, 0.75f, 0);
        SpawnEmitter(position, nullptr, 0.5f);
        SpawnSurface(moving.PrevPosition);
        _contactPoint = moving.PrevPosition;
        DetachHit();
        StopTrail();
        Drop();
    }
    if (!Alive() || _destroy) return;

    _elapsedLifetime += dt;
    Activate();
    if (_elapsedLifetime >= moving.LifeTime()) {
        _contactPoint = moving.PrevPosition;
        if (const auto* sfx = _go ? _go->GetComponent<ProjectileSfxComponent>() : nullptr)
            Sfx::PlayAt(sfx->TimeExceeded, _contactPoint, sfx->TimeExceededCooldown);
        DetachHit();
        StopTrail();
        Drop();
    }

    // Arrival is checked even when the lifetime has just ended: it is the same pass.
    if (moving.IsDone) {
        _contactPoint = moving.NextPosition;
        if (Target && Target->Alive() && !Target->Model().IsDead()) ApplyHitTo(Target->Model(), nullptr);
        DetachHit();
        StopTrail();
        _destroy = true;
        Drop();
    }
}

void ProjectileView::CalcPositionAndCollide(Vector3 pos) {
    if (!_go) return;
    const float angle = _movingBehaviour ? _movingBehaviour->Angle : _go->Rotation();
    const Vector2 offset = Math::Rotated(_collider->Offset(), _go->Rotation());
    const Vector2 centre = Vector2(pos) + offset;
    std::vector<Collider*> found;
    if (_colliderBox) {
        found = Physics::OverlapBox(centre, _colliderBox->Size(), angle, _contactMask);
    } else {
        found = Physics::OverlapCircle(centre, _colliderCircle->Radius(), _contactMask);
    }
    if (found.size() > ResultSlots) found.resize(ResultSlots);

    _go->SetPosition(pos);
    if (_scaledTrail) _scaledTrail->SetPosition(pos);
    if (_trail) _trail->SetPosition(pos);

    // Weak, because a hit can destroy what was found.
    std::vector<Weak<Collider>> results(found.begin(), found.end());
    for (const Weak<Collider>& collider : results) {
        if (!Alive() || _destroy) break;
        if (collider) Collide(*collider, {centre, pos.z});
    }
}

bool ProjectileView::IsShield(const Collider& collider) {
    const int layer = collider.GetSceneObject().Layer();
    return layer == LayerUtil::GetLayer(GameLayers::PlayerShield) ||
           layer == LayerUtil::GetLayer(GameLayers::EnemyShield);
}

bool ProjectileView::IsBlockedByShield(HorizontalDirection selfDirection, HorizontalDirection targetDirection,
                                       const Collider& collider, const ProjectileDescription& description) {
    return selfDirection != targetDirection && description.Blockable && IsShield(collider);
}

bool ProjectileView::IsIgnored(const Collider& collider, const Object* body) {
    const float now = Time::Now();
    const int64_t frame = Time::FrameCount();
    for (IgnoredTarget& ignored : _ignoreTargets) {
        if (ignored.Collider.Get() != &collider && (!body || ignored.Body.Get() != body)) continue;
        // The grace counts from the last touch, so that a slow shot or a long frame does not strike the
        // same body twice on its way through.
        if (frame - ignored.LastSeenFrame > 1 && now - ignored.LastSeen >= PierceGrace) continue;
        ignored.LastSeen = now;
        ignored.LastSeenFrame = frame;
        return true;
    }
    return false;
}

void ProjectileView::Ignore(const CollisionData& data) {
    _ignoreTargets.push_back({data.targetCollider, BodyOf(data), Time::Now(), Time::FrameCount()});
}

void ProjectileView::Collide(Collider& collider, Vector3 colliderCenterPosition) {
    CollisionData data;
    data.targetCollider = &collider;
    SceneObject& object = collider.GetSceneObject();
    const Vector3 direction = _movingBehaviour->MovingDirection();

    if (const CharacterViewPtr* pointer = object.GetComponent<CharacterViewPtr>()) {
        CharacterView* character = pointer->Pointer.Get();
        if (!character || !character->Alive() || character->Model().IsDead() || !character->View()) return;
        const CharacterControllerBase* controller = character->Controller().Get();
        const bool parrying = controller && controller->IsParring;
        const HorizontalDirection selfDirection = DirectionUtil::ToHorizontalDirection(Vector2(direction));
        if (IsBlockedByShield(selfDirection, character->View()->GetDirection(), collider, *_description)) {
            if (_movingBehaviour->IsOnGround()) return;
            if ((_description->IgnoreShield && !parrying) || (_description->IgnoreParring && parrying))
                return;
            data.collisionType = ProjectileCollisionType::Shield;
        } else {
            if (_description->Avoidable && controller && controller->IsDashing) return;
            if (IgnoreAllExceptTheTarget && character != Target.Get()) return;
            data.collisionType = ProjectileCollisionType::Character;
        }
        data.target = character;
    } else if (const auto* destructible = object.GetComponent<PtrBase<DestructibleObject>>()) {
        data.collisionType = ProjectileCollisionType::Destructible;
        data.destructible = destructible->Pointer.Get();
        if (!data.destructible || data.destructible->Health() == 0) return;
    } else if (object.GetComponent<IgnoreHitProjectileComponent>()) {
        return;
    } else {
        data.collisionType = ProjectileCollisionType::Ground;
    }

    _contactPoint = colliderCenterPosition;
    const Vector2 from = Vector2(colliderCenterPosition) - Vector2(direction) * 0.9f;
    for (const RayHit& hit : Physics::RaycastAll(from, Vector2(direction), 1, 1u << object.Layer())) {
        if (hit.Collider != &collider) continue;
        _contactPoint = {hit.Point, 0};
        break;
    }

    if (IsIgnored(collider, BodyOf(data))) return;
    if (data.collisionType == ProjectileCollisionType::Ground &&
        glm::distance(_lastReflectedPoint, _contactPoint) < 0.2f)
        return;

    _lastReflectedPoint = {Far, Far, Far};
    if (_view->ShakeIntensity > 0)
        CameraShake::Start(_view->ShakeIntensity, _view->ShakeFrequency, _view->ShakeTime);
    ContactWith(data);
}

void ProjectileView::ContactWith(const CollisionData& data) {
    switch (data.collisionType) {
    case ProjectileCollisionType::Shield: {
        CharacterView& character = *data.target;
        EquipItem* shield = EquipmentUtil::FindShield(character.Model());
        if (!shield) {
            // Nothing to block with: the projectile strikes the character.
            ContactWith({ProjectileCollisionType::Character, data.target, nullptr, data.targetCollider});
            return;
        }
        const bool parrying = character.Controller() && character.Controller()->IsParring;
        const AppliedEffects effects =
            shield->Use(parrying ? EffectGroupType::ParrySelf : EffectGroupType::BlockSelf, character.Model(),
                        nullptr, false);
        const auto destroyEffects = [&effects] {
            if (!effects) return;
            for (const Ref<Effect>& effect : *effects) effect->Destroy();
        };
        if (parrying) {
            destroyEffects();
            Parry(character);
            return;
        }
        ApplyHitTo(character.Model(), _collider.Get());
        destroyEffects();
        EndPath(data);
        return;
    }
    case ProjectileCollisionType::Destructible:
        data.destructible->Damage(_description->DestructibleDamage);
        if (_piercingAmount > 0) {
            --_piercingAmount;
            Ignore(data);
            return;
        }
        EndStep(data);
        DetachHit();
        StopTrail();
        Drop();
        return;
    case ProjectileCollisionType::Character:
        ApplyHitTo(data.target->Model(), _collider.Get());
        if (_piercingAmount > 0) {
            --_piercingAmount;
            Ignore(data);
            return;
        }
        EndPath(data);
        return;
    case ProjectileCollisionType::Ground:
        if (_reflectionsAmount > 0) {
            if (_movingBehaviour->Physical) return;
            --_reflectionsAmount;
            _lastReflectedPoint = _contactPoint;
            return;
        }
        EndPath(data);
        return;
    }
}

void ProjectileView::Parry(CharacterView& parrying) {
    const auto reflected =
        New<ProjectileView>(parrying.Model(), _contactPoint, _movingBehaviour->GetReflectedAngle(),
                            *_description, *_movingBehaviourDescription);
    reflected->Reflected = true;
    if (_worldLevelData) {
        if (FactionsUtil::IsAllyFaction(_owner->GetFaction(), Factions::Enemy))
            reflected->Target = _worldLevelData->FindCharacterView(*_owner);
        else reflected->Target = _worldLevelData->Hero();
    }
    reflected->Emitter = Emitter;
    reflected->Create();
    DetachHit();
    StopTrail();
    Drop();
}

void ProjectileView::EndStep(const CollisionData& data) {
    SpawnEmitter(_movingBehaviour->PrevPosition, data.target, 0.5f);
    SpawnSurface(_movingBehaviour->PrevPosition);
    _destroy = true;
    Pause();
}

void ProjectileView::EndPath(const CollisionData& data) {
    EndStep(data);
    if (!Alive() || !_go) return;
    _go->SetPosition(_contactPoint);
    _go->SetRotation(_go->Rotation() + static_cast<float>(UnsavedRandom::Range(-5, 5)));
    DetachHit();
    StopTrail();
    SpriteRenderer* sprite = _go->GetComponentInChildren<SpriteRenderer>(true);
    if (data.collisionType != ProjectileCollisionType::Ground || !_view->StayInWall || !sprite) {
        Drop();
        return;
    }
    // Stuck in the wall for a while, then gone.
    const Ref<IFuture> fade =
        FutureUtil::SequenceFuture({FutureUtil::Wait(3), New<SpriteAlphaFuture>(sprite, 0.0f, 1.0f)});
    fade->AddListener(FutureCompletionState::Done, [this](IFuture&) { Drop(); });
    FutureExtension::Bind(fade, this)->Run();
}

void ProjectileView::Reflect(Vector3 currentPos) {
    const Vector3 direction = _movingBehaviour->MovingDirection();
    const auto ray = [&](Vector2 towards) {
        return Physics::Raycast(Vector2(currentPos), towards, 1, GroundMask).has_value();
    };
    bool vertical = false;
    if (direction.y < 0) vertical = ray({0, -1});
    else if (direction.y > 0) vertical = ray({0, 1});
    bool horizontal = false;
    if (direction.x < 0) horizontal = ray({-1, 0});
    else if (direction.x > 0) horizontal = ray({1, 0});
    _movingBehaviour->Reflect(direction.x == 0 ? false : horizontal, vertical);
}

void ProjectileView::RestoreMana() {
    if (SkillProjectile || !_worldLevelData || !_worldLevelData->HeroParty) return;
    _worldLevelData->HeroParty->CurrentParty().RestoreMana(1, _description->ManaMult);
}

void ProjectileView::ApplyHitTo(ICharacter& target, Collider* projectileCollider) {
    if (_owner->GetFaction() == Factions::Hero) RestoreMana();

    const Vector3 position = _go ? _go->Position() : _contactPoint;
    const auto projectileData =
        New<ProjectileExtraData>(glm::distance(_startPosition, position), *_description);
    const auto viewData = New<EffectViewExtraData>();
    viewData->Collider = projectileCollider;
    viewData->ContactPoint = Vector2(position);
    viewData->Direction = Vector2(_movingBehaviour->MovingDirection()) *
                          EquipmentUtil::FindProjectileImpulsePower(target.GetContext(), *_description, 4);
    const auto extraData = New<EffectExtraData>();
    extraData->SetExtraValue(ProjectileExtraData::Hash, projectileData);
    extraData->SetExtraValue(EffectViewExtraData::Hash, viewData);

    // Kept alive through the hits, which may end the target or this projectile.
    const Ref<ICharacter> owner = _owner;
    const Ref<ICharacter> struck = &target;
    if (Emitter && Emitter->UseWeaponAffixes) {
        if (const EquipItem* weapon = EquipmentUtil::FindWeapon(*owner)) {
            for (const EquipItemGrade* grade : weapon->GetGeneratedAffixes()) {
                auto& effects = PathUtil::GetModel<EffectInstanceCollection>(*_context, grade->EffectPath());
                if (effects.Description().Permanent) continue;
                Effect& effect = effects.AddChild();
                effect.SetExtraData(extraData);
                effect.SetActors(owner.Get(), struck.Get());
                effect.Apply();
            }
        }
    }
    for (const std::string& path : _description->Effects) {
        Effect& effect = PathUtil::GetModel<EffectInstanceCollection>(*_context, path).AddChild();
        effect.SetIsReflected(Reflected);
        effect.SetActors(owner.Get(), struck.Get());
        effect.SetExtraData(extraData);
        effect.Apply();
    }
    PlaySfx(struck->IsDead(), DamagePipeline::WasCritical());
}

void ProjectileView::PlaySfx(bool isDead, bool isCritical) {
    const auto* sfx = _go ? _go->GetComponent<ProjectileSfxComponent>() : nullptr;
    if (!sfx) return;
    Ref<AudioClip> clip;
    if (isDead) clip = sfx->KillHit;
    else if (isCritical) clip = sfx->CriticalHit;
    else if (!sfx->Hits.empty())
        clip = sfx->Hits[UnsavedRandom::Range(0, static_cast<int>(sfx->Hits.size()))];
    Sfx::PlayAt(clip, _contactPoint);
}

void ProjectileView::CreateEmitter(Vector3 position, float startRadius) {
    if (_description->Explosion.empty()) return;
    if (!_spawnedEmitter) {
        const Ref<EmitterDescription> description =
            PathUtil::GetDescription<EmitterDescription>(*_context, _description->Explosion);
        if (!description)
            throw KeyNotFoundError("ProjectileView::CreateEmitter/No emitter at \"" +
                                   _description->Explosion + "\"");
        _spawnedEmitter = EmitterFactory::Create(*_owner, *description);
        _spawnedEmitter->SetStartRadius(startRadius);
        _spawnedEmitter->Generation = Emitter ? Emitter->Generation + 1 : 1;
        _spawnedEmitter->SetAngle(_movingBehaviour->Angle);
        if (_description->ExplosionY > 0) {
            if (const auto hit = Physics::Raycast(Vector2(position), {0, -1}, 10, GroundMask))
                position = {hit->Point + Vector2(0, _description->ExplosionY), 0};
        }
        _spawnedEmitter->SetStaticPosition(position);
        if (const auto* sfx = _go ? _go->GetComponent<ProjectileSfxComponent>() : nullptr)
            Sfx::PlayAt(sfx->CreateEmitter, position);
    }
    if (_view->ShakeIntensity > 0)
        CameraShake::Start(_view->ShakeIntensity, _view->ShakeFrequency, _view->ShakeTime);
}

void ProjectileView::SpawnEmitter(Vector3 position, CharacterView* target, float startRadius) {
    CreateEmitter(position, startRadius);
    // A `Once` explosion may have dropped itself after an earlier request.
    if (!_spawnedEmitter || !_spawnedEmitter->Alive()) return;
    if (target) _spawnedEmitter->MarkTarget(target);
    _spawnedEmitter->Emit(EmitData::Empty);
}

void ProjectileView::SpawnSurface(Vector3 position) {
    if (_description->Surface.empty()) return;
    const Ref<SurfaceDescription> surface =
        PathUtil::GetDescription<SurfaceDescription>(*_context, _description->Surface);
    if (!surface)
        throw KeyNotFoundError("ProjectileView::SpawnSurface/No surface at \"" + _description->Surface +
                               "\"");
    if (surface->Fixed) {
        SurfaceSpawner::SpawnFixed(*_owner, *surface, position);
        return;
    }
    const uint32_t mask = LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform});
    const auto up = Physics::Raycast(Vector2(position), {0, 1}, 1, mask);
    const auto down = Physics::Raycast(Vector2(position), {0, -1}, 10, mask);
    if (up && down && up->Distance < 0.01f && down->Distance < 0.01f) return;
    if (!down || down->Distance >= 2) return;
    SurfaceSpawner::SpawnOnGround(*_owner, *surface, {down->Point, 0});
}

void ProjectileView::DetachHit() {
    if (!_hit) return;
    _hit->SetParent(nullptr);
    _hit->SetPosition(_contactPoint);
    if (_go) _hit->SetRotation(_go->Rotation());
    _hit->SetActive(true);
    SetDelayedDestroyPaused(*_hit, false);
    for (ParticleEmitter* system : _hit->GetComponentsInChildren<ParticleEmitter>(true)) system->Play();
    _hit = nullptr;
}

void ProjectileView::StopTrail() {
    for (Weak<SceneObject>* trail : {&_scaledTrail, &_trail}) {
        if (*trail) StopTrailInner(**trail);
        *trail = nullptr;
    }
}

void ProjectileView::StopTrailInner(SceneObject& trail) {
    if (_go) {
        trail.SetPosition(_go->Position());
        trail.SetRotation(_go->Rotation());
    }
    SetDelayedDestroyPaused(trail, false);
    for (ParticleEmitter* system : trail.GetComponentsInChildren<ParticleEmitter>(true)) system->Stop();
}

void ProjectileView::OnDrop() {
    ControlLoopBehaviour::OnDrop();
    if (_spawnedEmitter && _spawnedEmitter->Alive()) _spawnedEmitter->Drop();
    if (_movingBehaviour) _movingBehaviour->Drop();
    StopTrail();
    if (_go) _go->Destroy();
    if (const Weak<SceneObject> marker = std::exchange(_targetGo, nullptr)) {
        const Ref<IFuture> fade = New<SpriteAlphaCompositeFuture>(marker, 1.0f, 0.0f, 0.5f);
        fade->AddListenerOnFinalize([marker](IFuture&) {
            if (marker) marker->Destroy();
        });
        fade->Run();
    }
    Emitter = nullptr;
}

} // namespace Saltwake::World
