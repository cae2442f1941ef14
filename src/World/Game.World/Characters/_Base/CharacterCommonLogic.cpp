/*
 * Works out a character's velocity and then trims the shift made from it, one step per function,
 * with the controller as the shared state. The speed steps change Velocity; the collision steps
 * cast the controller's probes and correct a shift that the caller passes by reference, so each
 * sees what the earlier ones left. LimitSpeedY has to follow ApplyGravity to cap what gravity has
 * just added. The contact flags are only raised here, so whoever runs the steps has to lower them
 * before a new round.
 */
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"

#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "World/Game.World/Characters/Components/RaycastComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

namespace Saltwake::World::CharacterCommonLogic {

namespace {

constexpr uint32_t GroundMask = LayerUtil::GetLayerMask(GameLayers::Ground);
// In top speeds per second. At maxSpeed 6, a step of 0.02 s and speedMod 1, a tick adds 6 * 0.02 *
// 10 = 1.2, so five ticks reach the top.
constexpr float Acceleration = 10;
constexpr float EnemyContactSlowdown = 1.25f;
constexpr float MaxTimeInAir = 2;
constexpr float MaxDistanceToFloor = 100;
constexpr float FloorTolerance = 0.0001f;
constexpr Vector2 Down{0, -1};

// A negative limit would turn the clamp's bounds around, so it throws instead. A limit of 0 is
// valid and gives a speed of 0.
float LimitedTo(float speed, float limit) {
    if (limit < 0) throw ArgumentError("A speed limit cannot be negative");
    return Math::Clamp(speed, -limit, limit);
}

// Platforms being jumped through and platforms being dropped through are kept in separate sets;
// being in either makes a hit not solid.
bool IsPassingThrough(const CharacterControllerBase& controller, const RayHit& hit) {
    return controller.InAirColliders.Contains(hit.Collider) ||
           controller.FallColliders.Contains(hit.Collider);
}

/// Where the current movement collider will be after the shift.
Bounds ShiftedBody(const CharacterView& character, Vector2 shift) {
    // Only the extents come from the world bounds. The center is computed from the object's
    // position, and the shift is added to both corners, so the box moves without changing size.
    const Collider& collider = character.View()->GetActiveCollider();
    const Vector2 center = GetColliderCenter(collider);
    const Vector2 extents = collider.WorldBounds().Extents();
    return {center - extents + shift, center + extents + shift};
}

/// The span of the points at which a side's probes touch solid ground, if they do.
std::optional<Bounds> FindGround(CharacterView& character, int group, RaycastSide side, float shift) {
    std::optional<Bounds> span;
    // The rays reach as far as the frame's shift beyond the probe's length, so that a fast move
    // cannot skip a wall. The mask leaves platforms out, which is why walls and ceilings need no
    // check for passing through.
    character.Controller()->VisitCollisions(
        group, GroundMask, CharacterControllerBase::OwnDistance, std::abs(shift), {side},
        [&](const RayHit& hit) { span = span ? span->Including(hit.Point) : Bounds{hit.Point, hit.Point}; });
    return span;
}

} // namespace

void MoveX(CharacterControllerBase& controller, HorizontalDirection direction, float maxSpeed,
           float speedMod) {
    const float gain =
        static_cast<float>(direction) * speedMod * maxSpeed * LTime::DeltaTime() * Acceleration;
    controller.Velocity.x = LimitedTo(controller.Velocity.x + gain, maxSpeed);
    // The division comes after the clamp and repeats on each tick of contact, so the speed settles
    // below the top. With top speed 6 and a gain of 1.2, 4.8 + 1.2 = 6, and 6 / 1.25 is 4.8 again.
    if (controller.CheckIsContactedWithEnemy()) controller.Velocity.x /= EnemyContactSlowdown;
}

void DecreaseSpeed(CharacterControllerBase& controller, float time) {
    // Without any time the stop is instant; the division could also give NaN.
    const float step = time > 0 ? controller.MaxHorizontalSpeed / time * LTime::DeltaTime() : Math::Infinity;
    // The step is a share of the top speed, not of the current one. With top speed 8, time 0.2 and
    // ticks of 0.02 s it is 0.8, so a full run stops in ten ticks and a slower one sooner. An
    // infinite step lands on 0.
    controller.Velocity.x = Math::MoveTowards(controller.Velocity.x, 0, step);
}

void ApplyGravity(CharacterControllerBase& controller) {
    const float deltaTime = LTime::DeltaTime();
    // The clock stops at 2 seconds, which bounds the pull. Switching gravity off also sets it back
    // to 0, so a later fall starts gently again.
    controller.TimeInAir =
        controller.DisableGravity ? 0 : std::min(controller.TimeInAir + deltaTime, MaxTimeInAir);
    if (controller.DisableGravity) return;

    const Vector2 gravity = Physics::Gravity();
    // The pull is the square of gravity's strength times the time in the air. With gravity (0,
    // -10) and ticks of 0.02 s, a tick adds -0.2 at 0.1 s, -2 at 1 s and -4 from 2 s on.
    controller.Velocity += gravity * (glm::length(gravity) * controller.TimeInAir * deltaTime);
    if (controller.OverrideDownfallVelocity != 0) controller.Velocity.y = controller.OverrideDownfallVelocity;
}

void LimitSpeedY(CharacterControllerBase& controller) {
    // An override is taken as it is, even if it is faster than MaxVerticalSpeed.
    if (controller.OverrideDownfallVelocity != 0) return;
    controller.Velocity.y = LimitedTo(controller.Velocity.y, controller.MaxVerticalSpeed);
}

void MarkPlatformToJump(CharacterControllerBase& controller, const SceneObject* ignore) {
    // The vertical travel of this tick lengthens the side probes too, so the velocity must be
    // final before platforms are marked.
    const float reach = std::abs(controller.Velocity.y * LTime::DeltaTime());
    for (const int group : {RaycastGroupIdx::MarkPlatformCommon, RaycastGroupIdx::MarkPlatformChaseJump}) {
        controller.VisitCollisions(
            group, LayerUtil::GetLayerMask(GameLayers::Platform), CharacterControllerBase::OwnDistance, reach,
            {RaycastSide::Up, RaycastSide::Left, RaycastSide::Right}, [&](const RayHit& hit) {
                // Compares objects by identity; with the default null no platform is left out.
                if (&hit.Collider->GetSceneObject() != ignore) controller.InAirColliders.Add(hit.Collider);
            });
    }
}

void ClearPlatformToJump(CharacterControllerBase& controller) {
    const float feet = controller.Character->View()->Position().y;
    // A platform level with the feet is already forgotten, so it can carry the character from then
    // on. The height compared is that of the platform's object, not the top of its collider.
    controller.InAirColliders.RemoveIf(
        [feet](const Collider& platform) { return platform.GetSceneObject().Position().y <= feet; });
}

Collider* GetColliderBelow(CharacterView& character) {
    if (character.Controller()->DisableCollisions) return nullptr;
    // The ray starts a little above the feet so that a floor exactly at their height is still met.
    // With feet at 5 it runs from 5.1 down to 4.9.
    const auto hit = character.Controller()->Neighbourhood().Raycast(
        Vector2(character.View()->Position()) + Vector2(0, 0.1f), Down, 0.2f, FloorMask);
    return hit ? hit->Collider : nullptr;
}

void GetDistanceToFloor(CharacterView& character) {
    CharacterControllerBase& controller = *character.Controller();
    float best = MaxDistanceToFloor;
    controller.VisitProbes(
        RaycastGroupIdx::DistanceToFloor, {RaycastSide::Down}, [&](const RaycastComponent& probe) {
            // Takes x from the probe but y from the character, so the distance is measured from
            // the character's own height wherever the probe sits.
            const Vector2 origin{probe.GetSceneObject().Position().x, character.View()->Position().y};
            // Each ray is only as long as the best distance so far, since a farther floor could
            // not improve it. If nothing is found, the result stays at 100.
            const auto hit = Physics::Raycast(origin, probe.Direction, best, FloorMask);
            if (hit && !controller.InAirColliders.Contains(hit->Collider))
                best = std::min(best, hit->Distance);
        });
    controller.DistanceToFloor = best;
}

bool CheckIsOnInclinedSurface(CharacterControllerBase& controller) {
    // What a layer's hits, probe by probe and nearest first, come to: how many there are, and the span of
    // those that the character is not passing through, begun at the first of them all.
    struct Slope {
        int Layer = 0;
        size_t Hits = 0;
        Bounds Span;

        void Add(const CharacterControllerBase& controller, const RayHit& hit) {
            if (Hits++ == 0) Span = {hit.Point, hit.Point};
            if (!IsPassingThrough(controller, hit)) Span = Span.Including(hit.Point);
        }
        // Needs two hits that differ in both directions. Points (1, 2) and (1.5, 2.25) make a
        // slope; (1, 2) and (1.5, 2) are level, and two hits of one vertical ray have no width.
        bool IsInclined() const { return Hits >= 2 && Span.Width() > 0 && Span.Height() > 0; }
    };
    const auto visit = [&](uint32_t layerMask, FunctionRef<void(const RayHit&)> take) {
        controller.VisitCollisions(RaycastGroupIdx::InclinedSurface, layerMask,
                                   CharacterControllerBase::OwnDistance, 0, {RaycastSide::Down}, take);
    };
    Slope ground{.Layer = LayerUtil::GetLayer(GameLayers::Ground)};
    Slope platform{.Layer = LayerUtil::GetLayer(GameLayers::Platform)};
    // The probes ask both layers at once, and each hit goes to its layer; only where a probe's buffer may
    // have been filled does each layer ask again on its own.
    size_t found = 0;
    visit(FloorMask, [&](const RayHit& hit) {
        ++found;
        const int layer = hit.Collider->GetSceneObject().Layer();
        if (layer == ground.Layer) ground.Add(controller, hit);
        else if (layer == platform.Layer) platform.Add(controller, hit);
    });
    // If all probes together found fewer hits than one buffer holds, no single buffer was full and
    // nothing was cut off, so this answer is complete.
    if (found < CharacterControllerBase::MaxHitsOfProbe) return ground.IsInclined() || platform.IsInclined();

    const auto alone = [&](Slope slope) {
        // Works on a copy; a count of 0 makes the next Add begin the span afresh, so the first
        // pass leaves no trace.
        slope.Hits = 0;
        visit(1u << slope.Layer, [&](const RayHit& hit) { slope.Add(controller, hit); });
        return slope.IsInclined();
    };
    return alone(ground) || alone(platform);
}

Vector3 GetColliderCenter(const Collider& collider) {
    const SceneObject& object = collider.GetSceneObject();
    // The offset is scaled but not rotated, and z stays the object's. Position (4, 1), offset (0,
    // 0.5) and scale (2, 2) give (4, 2).
    return object.Position() + Vector3(collider.Offset() * Vector2(object.Scale()), 0);
}

void ProcessCollisionCeil(CharacterView& character, int raycastGroupIdx, Vector2& shift) {
    const std::optional<Bounds> ceiling = FindGround(character, raycastGroupIdx, RaycastSide::Up, shift.y);
    if (!ceiling) return;

    CharacterControllerBase& controller = *character.Controller();
    const float top = ShiftedBody(character, shift).max.y;
    // The lowest point found counts. With the ceiling at 5, the shifted top at 5.2 and a shift of
    // 0.3, the shift becomes 0.1.
    if (ceiling->min.y < top) {
        shift.y -= top - ceiling->min.y;
        controller.IsNearCeil = true;
    }
    // Stands outside the check above because an earlier call, for another group, may have raised
    // the flag.
    if (controller.IsNearCeil) controller.Velocity.y = 0;
}

void ProcessCollisionFloor(CharacterView& character, int raycastGroupIdx, Vector2& shift,
                           uint32_t layerMask) {
    CharacterControllerBase& controller = *character.Controller();
    bool found = false;
    // If all hits are being passed through, this stays at minus infinity, and the depth test below
    // then fails without a special case.
    float floor = -Math::Infinity;
    controller.VisitCollisions(raycastGroupIdx, layerMask, CharacterControllerBase::OwnDistance,
                               std::abs(shift.y), {RaycastSide::Down}, [&](const RayHit& hit) {
                                   found = true;
                                   if (IsPassingThrough(controller, hit)) return;
                                   floor = std::max(floor, hit.Point.y);
                                   // Any solid floor within reach counts as near, even when the
                                   // shifted body does not touch it.
                                   controller.IsNearGround = true;
                               });
    if (!found) return;

    const float depth = floor - ShiftedBody(character, shift).min.y;
    // With the floor at 2, the shifted bottom at 1.9 and a shift of -0.3, the depth is 0.1 and the
    // shift becomes -0.2. A depth within 0.0001 of zero counts as contact and sets the shift to
    // exactly 0.
    if (depth > -FloorTolerance) {
        controller.IsOnGround = true;
        shift.y = depth < FloorTolerance ? 0 : shift.y + depth;
    }
    // Landing ends the drop: platforms that were let through become solid again.
    if (controller.IsOnGround) controller.ClearFallColliders();
}

void ProcessCollisionLeft(CharacterView& character, int raycastGroupIdx, Vector2& shift) {
    const std::optional<Bounds> wall = FindGround(character, raycastGroupIdx, RaycastSide::Left, shift.x);
    // The rightmost hit point blocks first on this side. With the wall at 1, the shifted left edge
    // at 0.8 and a shift of -0.3, the shift becomes -0.1. Velocity.x is left alone; only the flag
    // reports the contact.
    const float depth = wall ? wall->max.x - ShiftedBody(character, shift).min.x : 0;
    if (depth <= 0) return;
    shift.x += depth;
    character.Controller()->HasHorizontalCollision = true;
}

void ProcessCollisionRight(CharacterView& character, int raycastGroupIdx, Vector2& shift) {
    const std::optional<Bounds> wall = FindGround(character, raycastGroupIdx, RaycastSide::Right, shift.x);
    // Mirrors the left side: the leftmost point blocks first, and the depth is taken off the
    // shift.
    const float depth = wall ? ShiftedBody(character, shift).max.x - wall->min.x : 0;
    if (depth <= 0) return;
    shift.x -= depth;
    character.Controller()->HasHorizontalCollision = true;
}

} // namespace Saltwake::World::CharacterCommonLogic
