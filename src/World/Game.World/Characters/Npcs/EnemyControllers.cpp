/*
 * Moves walking and fixed enemies by the velocity that others set on them. Initialization starts
 * the state machine. After that, the simple controller's Tick applies gravity, limits the shift by
 * the level and adds the platform's motion, while the fixed one settles once and then springs back
 * to its origin after a push. Both slow the velocity only after it has moved the enemy.
 */
#include "World/Game.World/Characters/Npcs/EnemyControllers.h"

#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Characters/Npcs/EnemyViewMappings.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"

namespace Saltwake::World {

using namespace CharacterCommonLogic;

void EnemyController::OnInitializeController() {
    CurrentColliderIdx = ColliderIdx::Common;
    // The view has to be an EnemyViewMapping whose machine already exists; its InitializeView
    // creates it.
    Deref(Cast<EnemyViewMapping>(Character->View())).FsmComponent->StartFsm(CustomLoops::Npc);
}

// The order matters: Fall works with the ground contact of the previous frame, which ResolveShift
// then clears and finds anew. The position changes only once, at the end, by the sum of the
// platform's offset and the resolved shift. An inactive enemy skips all of this, so its velocity
// is kept as it is.
void SimpleEnemyController::Tick() {
    CharacterViewMappingBase& view = *Character->View();
    if (!view.Root->IsActiveInHierarchy()) return;

    KeepNeighbourhood();
    MarkPlatformToJump(*this);
    Fall();
    const Vector2 shift = ResolveShift();
    if (shift.y < 0) ClearPlatformToJump(*this);

    PlatformCollection.SetPlatform(PlatformType::Floor, GetColliderBelow(*Character));
    view.SetPosition(view.Position() + Vector3(PlatformCollection.CalcOffsets() + shift, 0));
    DecreaseSpeed(*this, SlowdownTime());
}

void SimpleEnemyController::Fall() {
    if (IsOnGround) {
        DistanceToFloor = 0;
        TimeInAir = 0;
    } else {
        GetDistanceToFloor(*Character);
        ApplyGravity(*this);
    }
    LimitSpeedY(*this);
}

Vector2 SimpleEnemyController::ResolveShift() {
    constexpr float SlopeGrip = 2;
    Vector2 shift = Velocity * LTime::DeltaTime();
    // Cleared before the collision calls, so that a contact from the last frame does not linger.
    IsNearGround = IsOnGround = IsNearCeil = false;

    if (shift.x != 0 && (CheckIsOnInclinedSurface(*this))) {
        // Presses a walking enemy onto the slope so that it does not step off it downhill; in a
        // frame of 0.02 seconds this is 0.04 units. It has to come before the collision calls,
        // which then work on the shift with the pull in it.
        shift.y -= SlopeGrip * LTime::DeltaTime();
    }
    // The groups for walls and ladders, which a hero also asks, are never part of an enemy's mapping.
    ProcessCollisionLeft(*Character, RaycastGroupIdx::Common, shift);
    ProcessCollisionRight(*Character, RaycastGroupIdx::Common, shift);
    ProcessCollisionCeil(*Character, RaycastGroupIdx::Common, shift);
    ProcessCollisionFloor(*Character, RaycastGroupIdx::Common, shift);
    return shift;
}

// Only the horizontal velocity counts, at 0.4 of its strength. The pull takes back a share of the
// offset from the origin: half of it in a frame of 0.02 seconds, and the whole from 0.04 seconds
// on.
void FixedEnemyController::Tick() {
    if (!IsOnGround) Settle();

    CharacterViewMappingBase& view = *Character->View();
    const float deltaTime = LTime::DeltaTime();
    const Vector3 push{Velocity.x * VelocitySlowDownModifier * deltaTime, 0, 0};
    // Never by more than the whole offset, or long frames would swing it ever wider.
    const Vector3 pull = (view.Position() - _originPosition) * std::max(BackSpeed * deltaTime, -1.0f);
    view.SetPosition(view.Position() + push + pull);
    DecreaseSpeed(*this, SlowdownTime());
}

void FixedEnemyController::Settle() {
    constexpr float Reach = 2;
    CharacterViewMappingBase& view = *Character->View();
    // Without ground in reach it stays where the level put it.
    if (const auto ground = Physics::Raycast(view.Position(), {0, -1}, Reach, FloorMask))
        view.SetPosition({ground->Point, 0});
    _originPosition = view.Position();
    // Set even if the ray found no ground, so that Tick settles the enemy only once and the origin
    // stays fixed.
    IsOnGround = true;
    DistanceToFloor = 0;
    TimeInAir = 0;
}

} // namespace Saltwake::World
