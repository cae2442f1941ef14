#pragma once

#include "Base/Math.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/Utils/DirectionUtil.h"

#include <optional>
#include <vector>

namespace Saltwake::Engine {
class BoxCollider;
class CircleCollider;
class Collider;
class ParticleEmitter;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class DestructibleObject;
class ICharacter;
struct MovingBehaviourDescription;
struct ProjectileDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
class EmitterBase;
class MoveBehaviourBase;
class WorldLevelData;
struct ProjectileViewDescription;

enum class ProjectileCollisionType { Ground, Shield, Character, Destructible };
SALTWAKE_ENUM_NAMES(ProjectileCollisionType, Ground, Shield, Character, Destructible)

/// What a projectile ran into.
struct CollisionData {
    ProjectileCollisionType collisionType = ProjectileCollisionType::Ground;
    /// For `Shield` and `Character`.
    CharacterView* target = nullptr;
    /// For `Destructible`.
    DestructibleObject* destructible = nullptr;
    Collider* targetCollider = nullptr;
};

/// A collider on an object with this, which is neither a character's nor a destructible's, stops no
/// projectile.
struct IgnoreHitProjectileComponent final : Component {};

/// The sounds of a projectile, on its template.
struct ProjectileSfxComponent final : Component {
    static constexpr bool Reusable = true;

    /// One of them, at random, for an ordinary hit.
    std::vector<Ref<AudioClip>> Hits;
    Ref<AudioClip> CriticalHit;
    Ref<AudioClip> KillHit;
    Ref<AudioClip> CreateEmitter;
    Ref<AudioClip> TimeExceeded;
    /// Seconds.
    float TimeExceededCooldown = 0;

    void Describe(Fields& fields) override;
};

/// One projectile in flight: an arrow, a harpoon, a spell or a bomb, of a hero or of an enemy. It moves by
/// its flight, sweeps its collider along the way, and turns each contact into a hit, a block or a parry,
/// damage to a destructible, a pierce, a bounce, an explosion or a surface. It ends on contact, by its
/// explosion timer, by its lifetime, or on arrival at its target.
///
///     auto arrow = New<ProjectileView>(owner, start, angle, projectile, moving);
///     arrow->Target = enemy;
///     arrow->Create();
class ProjectileView final : public ControlLoopBehaviour {
public:
    /// Fired by a hero's skill: its hits restore no mana.
    bool SkillProjectile = false;
    /// Made by a parry; its effects count as reflected.
    bool Reflected = false;
    Ref<EmitterBase> Emitter;
    Weak<CharacterView> Target;
    /// Where a flight onto a point lands, if it was given one.
    std::optional<Vector2> TargetPosition;
    /// Contacts with characters other than `Target` are ignored.
    bool IgnoreAllExceptTheTarget = false;

    ProjectileView(ICharacter& owner, Vector3 startPosition, float startAngle,
                   const ProjectileDescription& description,
                   const MovingBehaviourDescription& movingBehaviourDescription);
    ~ProjectileView() override;

    /// Builds the object and starts the flight. A projectile can hit at once, where it starts.
    void Create();

    ICharacter& Owner() const { return *_owner; }
    const ProjectileDescription& Description() const { return *_description; }
    /// Empty before `Create` and after the drop.
    const Ref<MoveBehaviourBase>& MovingBehaviour() const { return _movingBehaviour; }
    /// Empty before `Create` and once the projectile has ended.
    const Weak<SceneObject>& GetSceneObject() const;
    const Ref<EmitterBase>& SpawnedEmitter() const { return _spawnedEmitter; }
    int PiercingAmount() const { return _piercingAmount; }
    int ReflectionsAmount() const { return _reflectionsAmount; }
    Vector3 ContactPoint() const { return _contactPoint; }

    void OnProjectileUpdate();
    void CalcPositionAndCollide(Vector3 pos);
    void Collide(Collider& collider, Vector3 colliderCenterPosition);
    void ContactWith(const CollisionData& data);
    void Reflect(Vector3 currentPos);
    /// The hit into the model. `projectileCollider` is none on arrival at a target.
    void ApplyHitTo(ICharacter& target, Collider* projectileCollider);

    void CreateEmitter(Vector3 position, float startRadius);
    void SpawnEmitter(Vector3 position, CharacterView* target, float startRadius);
    void SpawnEmitter(Vector3 position, float startRadius) { SpawnEmitter(position, nullptr, startRadius); }
    void SpawnSurface(Vector3 position);

    void Activate();
    void RestoreMana();
    void PlaySfx(bool isDead, bool isCritical);
    void DetachHit();
    void StopTrail();

    static bool IsBlockedByShield(HorizontalDirection selfDirection, HorizontalDirection targetDirection,
                                  const Collider& collider, const ProjectileDescription& description);
    static bool IsShield(const Collider& collider);

private:
    void StopTrailInner(SceneObject& trail);
    void EndStep(const CollisionData& data);
    void EndPath(const CollisionData& data);
    void Parry(CharacterView& parrying);
    /// A body that a pierce went through is spared, by any of its colliders, while the projectile is still
    /// crossing it and for `PierceGrace` after.
    bool IsIgnored(const Collider& collider, const Object* body);
    void Ignore(const CollisionData& data);
    void OnDrop() override;

    Ref<const ProjectileDescription> _description;
    Ref<ICharacter> _owner;
    Ref<IContext> _context;
    Ref<MoveBehaviourBase> _movingBehaviour;
    Weak<SceneObject> _go;
    /// Its object went back to its template's copies, to be taken by another projectile.
    bool _putBack = false;
    Ref<const MovingBehaviourDescription> _movingBehaviourDescription;
    Vector3 _startPosition;
    float _startAngle;
    int _piercingAmount = 0;
    int _reflectionsAmount = 0;
    /// Its body bounced in this pass and used up one of the reflections.
    bool _bouncedThisPass = false;
    Weak<SceneObject> _trail;
    Weak<SceneObject> _scaledTrail;
    Weak<SceneObject> _hit;
    Weak<Collider> _collider;
    Weak<BoxCollider> _colliderBox;
    Weak<CircleCollider> _colliderCircle;
    Vector3 _contactPoint;
    bool _destroy = false;
    Ref<WorldLevelData> _worldLevelData;
    Ref<const ProjectileViewDescription> _view;
    Ref<EmitterBase> _spawnedEmitter;
    uint32_t _contactMask = 0;
    struct IgnoredTarget {
        Weak<Collider> Collider;
        /// The character or the destructible of the collider.
        Weak<Object> Body;
        float LastSeen = 0;
        int64_t LastSeenFrame = 0;
    };
    std::vector<IgnoredTarget> _ignoreTargets;
    /// Where the projectile last bounced off the ground, so that it does not touch that ground again at once;
    /// far off when no bounce is pending.
    static constexpr float Far = std::numeric_limits<float>::max();
    Vector3 _lastReflectedPoint;
    std::vector<Weak<ParticleEmitter>> _rotatedParticleSystems;
    Weak<SceneObject> _rotatedPs;
    float _elapsedLifetime = 0;
    float _elapsedExplosionTime = 0;
    Weak<SceneObject> _targetGo;
};

} // namespace Saltwake::World
