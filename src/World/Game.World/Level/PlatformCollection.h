#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

#include <array>

namespace Saltwake::Engine {
class Collider;
}

namespace Saltwake::World {

struct PhysMaterialComponent;

/// The ways in which something can hold on to a platform.
namespace PlatformType {
constexpr int Floor = 0;
constexpr int Wall = 1;
constexpr int Ladder = 2;
constexpr int ClimbingWall = 3;
constexpr int Climb = 4;
} // namespace PlatformType

struct PlatformData {
    Weak<Engine::Collider> Collider;
    Vector2 PrevColliderPosition;
    Weak<PhysMaterialComponent> Material;
};

/// The platforms that a character or a loose object touches, so that it is carried along when they move.
class PlatformCollection {
public:
    /// Null empties the slot.
    void SetPlatform(int platformType, Collider* collider);
    /// Whether the slot holds this very collider; never for null.
    bool Check(int platformType, const Collider* collider) const;
    Collider* FindCollider(int platformType) const { return _platforms.at(platformType).Collider; }
    PlatformData FindPlatformData(int platformType) const { return _platforms.at(platformType); }
    /// How far the platforms have moved since this was last asked.
    Vector2 CalcOffsets();

private:
    std::array<PlatformData, 8> _platforms;
    Weak<Collider> _lastCollider;
};

} // namespace Saltwake::World
