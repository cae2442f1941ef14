#pragma once

#include "Base/Math.h"
#include "Base/Strings.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Collider;
}

namespace Saltwake::World {

/// Where a hit landed and where it came from. It travels in an effect's `EffectExtraData`, past the model, to
/// the views that show the spark and the knock-back.
struct EffectViewExtraData final : Object {
    static constexpr int Hash = Strings::StableHash("EffectViewExtraData");

    /// Minus infinity when the hit has none.
    Vector2 ContactPoint{-Math::Infinity, -Math::Infinity};
    /// What struck: a weapon's or a projectile's collider.
    Weak<Engine::Collider> Collider;
    /// Of the push; readers normalise it.
    Vector2 Direction;
};

} // namespace Saltwake::World
