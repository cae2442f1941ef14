/*
 * Runs a projectile from its creation to its drop. `Create` takes an object from the template,
 * works out what it can touch, builds the flight and joins the update loop of its side. Each
 * update moves the flight, then walks the collider along the stretch just covered and passes what
 * it overlaps to `Collide`; the explosion timer, the lifetime and arrival come after that. Nearly
 * every step can end the projectile, so `Alive()` and `_destroy` are checked again after calls
 * that may do so. An ending sets `_contactPoint`, detaches the hit effect and the trails, and only
 * then drops, because `OnDrop` gives the object back.
 */
#include "World/Game.World/Projectiles/ProjectileView.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Projectiles/MovingBehaviourDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Components/DroppablePullerComponent.h"
#include "Shell/Game/Components/SceneComponents.h"
#include "Shell/Game/Futures/Tweens/AlphaTweens.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/Projectiles/MoveBehaviours.h"
#include "World/Game.World/Projectiles/Sfx.h"
#include "World/Game.World/ViewDescriptions/ProjectileViewDescription.h"
#include "World/Game.World/WorldLevelData.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Saltwake::World {
namespace {

// Upper limit of contacts handled at one position: if 11 colliders overlap, the first 8 are
// handled and the other 3 are passed over there.
constexpr size_t ResultSlots = 8;

Ref<Template> LoadTemplate(const std::string& address) {
    if (AssetManager::IsAssetLoaded(address)) return AssetManager::GetAsset<Template>(address);
    return Assets::Load<Template>(address);
}

/// Shows a child that has been waiting, hidden, under the projectile.
void Reveal(const Weak<SceneObject>& child) {
    if (child && !child->IsActive()) child->SetActive(true);
}

void SetDelayedDestroyPaused(SceneObject& object, bool paused) {
    // Adds the component where the template has none, so any child can be held back from its
    // delayed destruction.
    object.GetOrAddComponent<DelayedDestroyComponent>().SetPaused(paused);
}

} // namespace

// Each entry is optional, so a template may name just some of the sounds.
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
      _startAngle(startAngle), _worldLevelData(WorldLevelData::Running()),
      _view(&ViewBag::Get<ProjectileViewDescription>(description)), _lastReflectedPoint(Far, Far, Far) {}

ProjectileView::~ProjectileView() = default;

const Weak<SceneObject>& ProjectileView::GetSceneObject() const {
    // The function returns a reference, so the empty value must outlive the call. Once the object
    // is put back, `_go` may still point to it although another projectile can take it, hence the
    // empty answer.
    static const Weak<SceneObject> none;
    return _putBack ? none : _go;
}

// `Target` and `TargetPosition` must be set before this call, because the flight is built from
// them. The projectile may already have ended when it returns, through a flight without a course
// or a contact at the start.
void ProjectileView::Create() {
    if (_view->Prefab.empty())
        throw InvalidOperationError("ProjectileView::Create/" + _description->GetPath() +
                                    " has no \"prefab\" to fly");
    const Ref<SceneObject> go = LoadTemplate(_view->Prefab)->Take(_startPosition, _startAngle);
    _go = go;
    // Stays hidden until `Activate` finds that `ShowDelay` has passed. Flight and contacts do not
    // wait for that, as the overlap tests run either way.
    go->SetActive(false);
    DroppableObjectExtensions::AttachDroppable(*go, this);

    if (SceneObject* rotated = go->Find("Rotated")) {
        _rotatedPs = rotated;
        // Hidden children are included, so that systems which are switched off in the template get
        // their rotation as well.
        for (ParticleEmitter* system : rotated->GetComponentsInChildren<ParticleEmitter>(true))
            _rotatedParticleSystems.emplace_back(system);
        rotated->SetActive(false);
    }

    go->SetPosition(_startPosition);
    go->SetRotation(_startAngle);
    // Copied from the description because they are used up during the flight, while the
    // description is shared and constant.
    _piercingAmount = _description->Piercing;
    _reflectionsAmount = _description->Reflection;

    Collider* collider = go->GetComponent<Collider>();
    _colliderBox = As<BoxCollider>(collider);
    _colliderCircle = As<CircleCollider>(collider);
    if (!_colliderBox && !_colliderCircle) {
        // The object is already in the scene, so it has to be removed before the throw or it would
        // stay behind.
        go->Destroy();
        throw InvalidOperationError("ProjectileView::Create/" + _view->Prefab +
                                    " must have a box or a circle collider");
    }
    _collider = collider;
    // Contacts are found by the overlap queries in `CalcPositionAndCollide`, so the collider need
    // not push against anything.
    collider->SetTrigger(true);

    // What it can run into, by the side that fired it.
    _contactMask = 0;
    const auto contact = [this](GameLayers layer) { _contactMask |= LayerUtil::GetLayerMask(layer); };
    if (!_description->IgnoreGround) contact(GameLayers::Ground);
    // The description can exclude creatures for both sides, but shields and destructibles only for
    // the hero's. A hero's shot with `IgnoreCreature` and `IgnoreDestructible` still meets the
    // ground and enemy shields; an enemy's shot always meets the player's shield.
    if (FactionsUtil::IsAllyFaction(_owner->GetFaction(), Factions::Enemy)) {
        go->SetLayer(LayerUtil::GetLayer(GameLayers::EnemyProjectile));
        LoopOn(CustomLoops::NpcProjectiles, {this, &ProjectileView::OnProjectileUpdate});
        if (!_description->IgnoreCreature) contact(GameLayers::Player);
        contact(GameLayers::PlayerShield);
    } else if (FactionsUtil::IsAllyFaction(_owner->GetFaction(), Factions::Hero)) {
        go->SetLayer(LayerUtil::GetLayer(GameLayers::PlayerProjectile));
        LoopOn(CustomLoops::PlayerProjectiles, {this, &ProjectileView::OnProjectileUpdate});
        if (!_description->IgnoreCreature) contact(GameLayers::Enemy);
        if (!_description->IgnoreShield) contact(GameLayers::EnemyShield);
        if (!_description->IgnoreDestructible) contact(GameLayers::DestructibleObject);
    }

    Play();

    _movingBehaviour = MovingBehaviourFactory::Create(*_movingBehaviourDescription, *go, Target.Get(),
                                                      TargetPosition, *_context);
    // The flight itself can ask for an explosion or a surface while it moves, without any contact.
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
        // The marker fades in over half a second; `OnDrop` fades it out again and destroys it.
        New<SpriteAlphaCompositeFuture>(marker, 0.0f, 1.0f, 0.5f)->Run();
    }

    // Each of these children may be missing. Those found are hidden until `Activate`, and their
    // delayed destruction is paused so that it cannot run out while the projectile still flies.
    for (auto [child, name] : {std::pair{&_hit, "Hit"}, {&_scaledTrail, "ScaledTrail"}, {&_trail, "Trail"}}) {
        SceneObject* found = go->Find(name);
        if (!found) continue;
        *child = found;
        found->SetActive(false);
        SetDelayedDestroyPaused(*found, true);
    }
    // Out of the hierarchy, the trails no longer follow the object, so their position and rotation
    // are set by hand on each pass. In return they can outlive the projectile.
    if (_scaledTrail) {
        _scaledTrail->SetParent(nullptr);
        _scaledTrail->SetRotation(0);
    }
    if (_trail) _trail->SetParent(nullptr);

    // Shown before the first contact test, so that with no `ShowDelay` even a shot that hits where
    // it starts has been visible. The test then covers the starting point, before any movement.
    Activate();
    CalcPositionAndCollide(go->Position());
}

void ProjectileView::Activate() {
    // Called on each pass, but does its work once: an object that is already active returns here.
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
    // Every shot, every frame: the flight is asked whether it is set, not whether it lives, which it does
    // while it is held, since New made it.
    MoveBehaviourBase& moving = Deref(_movingBehaviour.Held());

    moving.Move(dt);
    // Moving can call back into this projectile through the two events, so it may have ended by
    // now.
    if (!Alive()) return;
    // A bounce of the physical body costs one reflection. A projectile that explodes on the ground
    // does not bounce this way.
    _bouncedThisPass =
        moving.Physical && moving.Collided() && _reflectionsAmount > 0 && !_description->ExplosionOnGround;
    if (_bouncedThisPass) --_reflectionsAmount;

    const float angle = moving.Angle;
    _go->SetRotation(angle);
    if (_scaledTrail) {
        // This trail is mirrored instead of turned: at 135 degrees it gets an x scale of -1, at 45
        // degrees 1, and exactly 90 or 270 counts as facing right.
        const Vector3 scale = angle > 90 && angle < 270 ? Vector3(-1, 1, 1) : Vector3(1, 1, 1);
        for (const Ref<SceneObject>& child : _scaledTrail->Children()) child->SetLocalScale(scale);
    }
    if (_trail) _trail->SetRotation(angle);

    // The particle setting takes radians with the opposite sign: 90 degrees becomes about -1.57.
    const float startRotation = -angle * Math::DegreesToRadians;
    for (const Weak<ParticleEmitter>& system : _rotatedParticleSystems) {
        // Restarting begins the effect anew, so it is done only when the angle is off by more than
        // 0.1 radians, nearly 6 degrees.
        if (!system || std::abs(system->Settings().StartRotation() - startRotation) <= 0.1f) continue;
        system->Settings().SetStartRotation(startRotation);
        system->Restart();
    }
    // Shown only after the start rotations are set, so its first particles already point the right
    // way.
    Reveal(_rotatedPs);

    // Taken after the body's own bounce was paid for, so only a reflection used up by a contact
    // during the sweep below leads to `Reflect`.
    const int amount = _reflectionsAmount;
    const Vector3 direction = moving.MovingDirection();
    const float distance = glm::distance(moving.PrevPosition, moving.NextPosition);
    // An infinite or undefined distance cannot be cut into steps, so the sweep is skipped for this
    // pass.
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
        // Long moves are tested in steps of one unit, so a fast shot does not jump over a thin
        // target. A distance of 2.5 gives two full steps and one of 0.5. This relies on
        // `direction` having length 1.
        if (distance > 1) {
            const int steps = static_cast<int>(distance);
            for (int step = 0; step < steps && goOn; ++step) goOn = stepAndCheck(direction);
        }
        if (goOn) goOn = stepAndCheck(direction * std::fmod(distance, 1.0f));
        // A contact or a bounce ends the pass.
        if (!goOn) return;
    }

    // A pass cut short by a contact or a bounce does not get here, so its time counts neither for
    // the explosion nor for the lifetime.
    _elapsedExplosionTime += dt;
    // With `ExplosionOnGround` the timer alone is not enough: if it runs out in the air, the
    // explosion waits for the landing.
    if (_elapsedExplosionTime >= _description->ExplosionTime &&
        (!_description->ExplosionOnGround || moving.IsOnGround())) {
        Vector3 position = moving.PrevPosition;
        // Lifts the explosion off the ground it rests on. The surface below still gets the
        // unlifted position.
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
        // The target may have died or gone during the flight; the projectile then ends here
        // without a hit. No collider is passed, since the flight's arrival decides and not a
        // contact.
        if (Target && Target->Alive() && !Target->Model().IsDead()) ApplyHitTo(Target->Model(), nullptr);
        DetachHit();
        StopTrail();
        _destroy = true;
        Drop();
    }
}

void ProjectileView::CalcPositionAndCollide(Vector3 pos) {
    if (!_go) return;
    const MoveBehaviourBase* moving = _movingBehaviour.Held();
    const float angle = moving ? moving->Angle : _go->Rotation();
    // The collider's offset is given in the object's own axes, so it is turned with the object
    // before it is added to the position.
    const Vector2 offset = Math::Rotated(_collider->Offset(), _go->Rotation());
    const Vector2 centre = Vector2(pos) + offset;
    std::vector<Collider*> found;
    if (_colliderBox) {
        found = Physics::OverlapBox(centre, _colliderBox->Size(), angle, _contactMask);
    } else {
        found = Physics::OverlapCircle(centre, _colliderCircle->Radius(), _contactMask);
    }
    const size_t count = std::min(found.size(), ResultSlots);

    // Moved before the contacts are handled, because a hit measures its distance and contact point
    // from the object's position.
    _go->SetPosition(pos);
    if (_scaledTrail) _scaledTrail->SetPosition(pos);
    if (_trail) _trail->SetPosition(pos);
    if (count == 0) return;

    // Weak, because a hit can destroy what was found; in place, because a shot tests every frame.
    std::array<Weak<Collider>, ResultSlots> results;
    std::copy_n(found.begin(), count, results.begin());
    for (size_t index = 0; index < count; ++index) {
        // Any contact can end the projectile, and the remaining results must then have no effect.
        if (!Alive() || _destroy) break;
        if (const Weak<Collider>& collider = results[index]) Collide(*collider, {centre, pos.z});
    }
}

// Frees the impact effect so that it can play on after the projectile is gone. It must run before
// `Drop`, which clears `_hit`, and after `_contactPoint` is set. A second call does nothing.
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

// Brings the trail to the object's last place, resumes its delayed destruction and stops its
// emitters. The trail object itself is left to that delay.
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
    // Comes before `PutBack`, since it reads the object's last position. It also covers endings
    // that did not stop the trails themselves; after one that did, the pointers are empty and
    // nothing happens.
    StopTrail();
    if (_go) {
        // The rest of this pass may still read it; no shot takes it again before the next frame.
        PutBack(*_go);
        _putBack = true;
    }
    _hit = nullptr;
    _rotatedPs = nullptr;
    _rotatedParticleSystems.clear();
    // The exchange empties the member, so the fade starts once. The listener holds the marker
    // weakly, because the marker may be destroyed before the fade finishes.
    if (const Weak<SceneObject> marker = std::exchange(_targetGo, nullptr)) {
        const Ref<IFuture> fade = New<SpriteAlphaCompositeFuture>(marker, 1.0f, 0.0f, 0.5f);
        fade->AddListenerOnFinalize([marker](IFuture&) {
            if (marker) marker->Destroy();
        });
        fade->Run();
    }
    // Gives up the strong reference, so that a dropped projectile someone still holds does not
    // keep its emitter alive.
    Emitter = nullptr;
}

} // namespace Saltwake::World
