#pragma once

#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"

/// The steps of which a controller's tick is made. They take their time step from the loop that is running.
namespace Saltwake::World::CharacterCommonLogic {

/// What a character can stand on.
constexpr uint32_t FloorMask = LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform});

/// Accelerates, up to `maxSpeed` in a tenth of a second when `speedMod` is 1.
void MoveX(CharacterControllerBase& controller, HorizontalDirection direction, float maxSpeed,
           float speedMod);
/// Brakes so that the top speed is lost within `time`.
void DecreaseSpeed(CharacterControllerBase& controller, float time);
/// The pull grows with the time in the air, which makes jumps float at first and land briskly.
void ApplyGravity(CharacterControllerBase& controller);
void LimitSpeedY(CharacterControllerBase& controller);

/// Notes the one-way platforms above and beside the character, so that it passes through them.
void MarkPlatformToJump(CharacterControllerBase& controller, const SceneObject* ignore = nullptr);
/// Forgets those above which it has risen.
void ClearPlatformToJump(CharacterControllerBase& controller);

Collider* GetColliderBelow(CharacterView& character);
/// Measures the controller's `DistanceToFloor`, which is 100 at most.
void GetDistanceToFloor(CharacterView& character);
/// Whether its feet touch the ground at different heights, or else a platform.
bool CheckIsOnInclinedSurface(CharacterControllerBase& controller);
Vector3 GetColliderCenter(const Collider& collider);

// Each shortens the frame's shift so that the current movement collider stays out of what the group's probes
// find on that side. One-way platforms count only as floors.

void ProcessCollisionCeil(CharacterView& character, int raycastGroupIdx, Vector2& shift);
void ProcessCollisionFloor(CharacterView& character, int raycastGroupIdx, Vector2& shift,
                           uint32_t layerMask = FloorMask);
void ProcessCollisionLeft(CharacterView& character, int raycastGroupIdx, Vector2& shift);
void ProcessCollisionRight(CharacterView& character, int raycastGroupIdx, Vector2& shift);

} // namespace Saltwake::World::CharacterCommonLogic
