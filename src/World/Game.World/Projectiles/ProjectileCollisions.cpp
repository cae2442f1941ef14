/*
 * Decides what a projectile's touch on a collider means and carries out the result. `Collide`
 * sorts the contact into shield, character, destructible or ground, drops those that must not
 * count, and hands the rest to `ContactWith`, which applies hits and then pierces, bounces,
 * parries or ends the flight. `Collide` also stores `_contactPoint`, which the bounce, the parry
 * and the final resting place read later, so it has to run first. Pierced bodies and the last
 * bounce point are remembered, so that one touch lasting several passes is not counted again.
 */
#include "World/Game.World/Projectiles/ProjectileView.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Components/SceneComponents.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/Tweens/AlphaTweens.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/Projectiles/MoveBehaviours.h"
#include "World/Game.World/ViewDescriptions/ProjectileViewDescription.h"
#include "World/Game.World/WorldLevelData.h"

#include <limits>

namespace Saltwake::World {

namespace {

/// How long a pierced body is left alone after the projectile last touched it.
constexpr float PierceGrace = 0.1f;

/// The character or the destructible that a contact is with.
Object* BodyOf(const CollisionData& data) {
    // The cast gives both branches a common type. Ground has neither, so the result is null and
    // only the collider can identify it.
    return data.target ? static_cast<Object*>(data.target) : data.destructible;
}

/// Where a ray along the flight, from a little behind the centre, meets the collider. The few nearest hits
/// of its layer will do, unless they fill the room kept for them.
std::optional<Vector2> ContactOf(const Collider& collider, Vector3 centre, Vector3 direction) {
    // With a unit direction the ray runs from 0.9 behind the centre to 0.1 past it: flying right
    // at x = 10, it covers 9.1 to 10.1. Starting behind finds the face that the projectile came in
    // through.
    const Vector2 from = Vector2(centre) - Vector2(direction) * 0.9f;
    const uint32_t layer = 1u << collider.GetSceneObject().Layer();
    const auto pointIn = [&](std::span<const RayHit> hits) -> std::optional<Vector2> {
        // The ray covers the whole layer, so hits on neighbouring colliders must be passed over.
        const auto hit = std::ranges::find(hits, &collider, &RayHit::Collider);
        return hit == hits.end() ? std::nullopt : std::optional(hit->Point);
    };
    std::array<RayHit, 8> nearest;
    const std::span<const RayHit> hits = Physics::RaycastAll(from, Vector2(direction), 1, layer, nearest);
    // Fewer than eight hits means the list is complete. A full buffer may have cut off the wanted
    // collider, so the ray is cast again without that limit.
    if (hits.size() < nearest.size()) return pointIn(hits);
    return pointIn(Physics::RaycastAll(from, Vector2(direction), 1, layer));
}

} // namespace

bool ProjectileView::IsShield(const Collider& collider) {
    const int layer = collider.GetSceneObject().Layer();
    return layer == LayerUtil::GetLayer(GameLayers::PlayerShield) ||
           layer == LayerUtil::GetLayer(GameLayers::EnemyShield);
}

// A shield works only against a shot flying towards its bearer's front: flying right against a
// bearer who faces left is blocked, while equal directions mean a hit from behind.
bool ProjectileView::IsBlockedByShield(HorizontalDirection selfDirection, HorizontalDirection targetDirection,
                                       const Collider& collider, const ProjectileDescription& description) {
    return selfDirection != targetDirection && description.Blockable && IsShield(collider);
}

// Matches by body as well as collider, so a character pierced through one collider is not struck
// through another. An entry lapses only when both limits are passed: last touched at frame 100 and
// 5.00 s, a touch at frame 101 and 5.20 s is still ignored, and so is one at frame 103 and 5.05 s,
// but one at frame 110 and 5.15 s counts again.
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
    // Only a piercing projectile ever ignores anything; room for a few at once.
    if (_ignoreTargets.capacity() == 0) _ignoreTargets.reserve(8);
    _ignoreTargets.push_back({data.targetCollider, BodyOf(data), Time::Now(), Time::FrameCount()});
}

void ProjectileView::Collide(Collider& collider, Vector3 colliderCenterPosition) {
    CollisionData data;
    data.targetCollider = &collider;
    SceneObject& object = collider.GetSceneObject();
    const Vector3 direction = _movingBehaviour->MovingDirection();

    if (const CharacterViewPtr* pointer = object.GetComponent<CharacterViewPtr>()) {
        CharacterView* character = pointer->Pointer.Get();
        // The dead do not stop a projectile; it flies on through them.
        if (!character || !character->Alive() || character->Model().IsDead() || !character->View()) return;
        const CharacterControllerBase* controller = character->Controller().Get();
        const bool parrying = controller && controller->IsParring;
        const HorizontalDirection selfDirection = DirectionUtil::ToHorizontalDirection(Vector2(direction));
        if (IsBlockedByShield(selfDirection, character->View()->GetDirection(), collider, *_description)) {
            // A projectile lying on the ground neither hits nor is blocked here.
            if (_movingBehaviour->IsOnGround()) return;
            // Returning lets the projectile pass the shield without any contact. Parrying decides
            // which of the two flags applies.
            if ((_description->IgnoreShield && !parrying) || (_description->IgnoreParring && parrying))
                return;
            data.collisionType = ProjectileCollisionType::Shield;
        } else {
            // Dashing and the wrong target excuse a character only from a direct hit; a shield
            // that blocks has already been dealt with above.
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
        // Whatever carries none of the components above counts as ground.
        data.collisionType = ProjectileCollisionType::Ground;
    }

    // The centre is the fallback when the ray misses the collider.
    _contactPoint = colliderCenterPosition;
    if (const std::optional<Vector2> point = ContactOf(collider, colliderCenterPosition, direction))
        _contactPoint = {*point, 0};

    // Has to wait until the contact is sorted, because the body comes from `data`. The call also
    // renews the grace of a body still being touched.
    if (IsIgnored(collider, BodyOf(data))) return;
    // The projectile is still leaving the wall it has just bounced off, and counting this touch
    // would use up a second bounce.
    if (data.collisionType == ProjectileCollisionType::Ground &&
        glm::distance(_lastReflectedPoint, _contactPoint) < 0.2f)
        return;

    // Any contact that counts clears the old bounce point, so the projectile may bounce there
    // again later. A new bounce sets it afresh in `ContactWith`.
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
        // `Use` can return nothing, hence the check.
        const auto destroyEffects = [&effects] {
            if (!effects) return;
            for (const Ref<Effect>& effect : *effects) effect->Destroy();
        };
        // A parry applies no hit, so its effects can go at once and the projectile is replaced by
        // a reflected copy.
        if (parrying) {
            destroyEffects();
            Parry(character);
            return;
        }
        // The block effects must outlast the hit, or it would be applied without them. A block
        // ends the flight even when piercing is left.
        ApplyHitTo(character.Model(), _collider.Get());
        destroyEffects();
        EndPath(data);
        return;
    }
    case ProjectileCollisionType::Destructible:
        data.destructible->Damage(_description->DestructibleDamage);
        // With a piercing amount of 2 the projectile damages and passes two bodies and ends at the
        // third. Characters and destructibles draw on the same count.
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
        // The hit lands before piercing is checked, so a pierced character is hit just like the
        // last one.
        ApplyHitTo(data.target->Model(), _collider.Get());
        if (_piercingAmount > 0) {
            --_piercingAmount;
            Ignore(data);
            return;
        }
        EndPath(data);
        return;
    case ProjectileCollisionType::Ground:
        // A thrown body bounces by itself. The ground that its body has just bounced off is the bounce that
        // this touch stands for, even when that bounce was its last one.
        if (_movingBehaviour->Physical && (_reflectionsAmount > 0 || _bouncedThisPass)) return;
        // This only counts the bounce and remembers its place; mirroring the direction is done in
        // `Reflect`. With 2 reflections, the third ground contact ends the flight.
        if (_reflectionsAmount > 0) {
            --_reflectionsAmount;
            _lastReflectedPoint = _contactPoint;
            return;
        }
        EndPath(data);
        return;
    }
}

// Builds a new projectile owned by the parrying character, starting at the contact point with the
// flight's reflected angle. It aims back at the shooter if that was on the enemy's side, otherwise
// at the hero. The old projectile is dropped without `EndStep`, so that method's emitter and
// surface are not spawned.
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
    // Uses the start of this pass, a spot the projectile held before it ran into the obstacle.
    SpawnEmitter(_movingBehaviour->PrevPosition, data.target, 0.5f);
    SpawnSurface(_movingBehaviour->PrevPosition);
    _destroy = true;
    Pause();
}

void ProjectileView::EndPath(const CollisionData& data) {
    EndStep(data);
    // The projectile or its object may be gone after `EndStep`, and the lines below need both.
    if (!Alive() || !_go) return;
    _go->SetPosition(_contactPoint);
    // A small random turn of at most 5 either way keeps shots that end together from looking
    // identical.
    _go->SetRotation(_go->Rotation() + static_cast<float>(UnsavedRandom::Range(-5, 5)));
    DetachHit();
    StopTrail();
    SpriteRenderer* sprite = _go->GetComponentInChildren<SpriteRenderer>(true);
    // Only ground can hold a projectile, and without a sprite there is nothing to fade, so all
    // other cases drop it right away.
    if (data.collisionType != ProjectileCollisionType::Ground || !_view->StayInWall || !sprite) {
        Drop();
        return;
    }
    // Stuck in the wall for a while, then gone.
    const Ref<IFuture> fade =
        FutureUtil::SequenceFuture({FutureUtil::Wait(3), New<SpriteAlphaFuture>(sprite, 0.0f, 1.0f)});
    // The listener is added before `Run`, so the completion cannot be missed.
    fade->AddListener(FutureCompletionState::Done, [this](IFuture&) { Drop(); });
    FutureExtension::Bind(fade, this)->Run();
}

// Looks one unit ahead along each axis, only towards the side the flight is heading. A direction
// of (0.6, -0.8) tests right and down; with only a floor in reach, just the vertical part is
// mirrored, while in a corner both are.
void ProjectileView::Reflect(Vector3 currentPos) {
    const Vector3 direction = _movingBehaviour->MovingDirection();
    const auto ray = [&](Vector2 towards) {
        return Physics::Raycast(Vector2(currentPos), towards, 1, LayerUtil::GetLayerMask(GameLayers::Ground))
            .has_value();
    };
    bool vertical = false;
    if (direction.y < 0) vertical = ray({0, -1});
    else if (direction.y > 0) vertical = ray({0, 1});
    bool horizontal = false;
    if (direction.x < 0) horizontal = ray({-1, 0});
    else if (direction.x > 0) horizontal = ray({1, 0});
    _movingBehaviour->Reflect(direction.x == 0 ? false : horizontal, vertical);
}

} // namespace Saltwake::World
