#pragma once

/// The groups of probes in a character's template.
namespace Saltwake::World::RaycastGroupIdx {
constexpr int Common = 0;
constexpr int Corner = 1;
constexpr int Wall = 2;
constexpr int WallCheck = 3;
constexpr int MarkPlatformCommon = 4;
constexpr int DistanceToFloor = 5;
constexpr int Ladder = 6;
constexpr int LadderCheck = 7;
constexpr int ClimbingWallCheck = 8;
constexpr int MarkPlatformChaseJump = 9;
constexpr int InclinedSurface = 10;
constexpr int Water = 11;
constexpr int Slide = 12;
} // namespace Saltwake::World::RaycastGroupIdx

/// The boxes with which a character moves.
namespace Saltwake::World::ColliderIdx {
constexpr int Common = 0;
constexpr int Wall = 1;
constexpr int Slide = 2;
constexpr int Sit = 3;
constexpr int Push = 100;
} // namespace Saltwake::World::ColliderIdx

/// The groups of colliders by which a character is hit.
namespace Saltwake::World::HitColliderGroupIdx {
constexpr int Common = 0;
constexpr int Wall = 1;
constexpr int Slide = 2;
constexpr int Sit = 3;
constexpr int Shield = 4;
constexpr int Parry = 5;
} // namespace Saltwake::World::HitColliderGroupIdx
