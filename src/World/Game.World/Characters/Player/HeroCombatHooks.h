#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/Utils/DirectionUtil.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Saltwake::Engine {
class Collider;
}
namespace Saltwake::Models {
class DestructibleObject;
class ICharacter;
struct EmitterDescription;
struct SurfaceDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;

/// A shot from one of the emitters of a hero's template.
struct HeroShot {
    CharacterView& Hero;
    /// The name of the emitter's object.
    std::string_view EmitterKey;
    /// Which of the emitter's patterns: the swing of a combo, or what a skill's event asks for.
    int Index = 0;
    HorizontalDirection Facing = HorizontalDirection::Right;
    /// A weapon's shot carries the weapon's affixes; a skill's does not.
    bool UseWeaponAffixes = false;
    bool IsSkill = false;
};

/// What the hero's attacks and skills need of the projectiles, the destructible objects, the floating weapons
/// and the surfaces of a level. Those features fill it in when they are registered; where one is missing, its
/// part of an attack does nothing.
struct HeroCombatHooks {
    static HeroCombatHooks& Instance();

    /// By `Fire`; without it, by the first pattern of the emitter that the enemies fire too.
    std::optional<Vector3> Shoot(const HeroShot& shot) const;

    /// Fires, and tells from where; nothing when the hero's template has no emitter of that name.
    std::function<std::optional<Vector3>(const HeroShot&)> Fire;
    /// An emitter of its own for the hero, fired once from `position` and then dropped.
    std::function<void(CharacterView& hero, const EmitterDescription&, HorizontalDirection, Vector3 position)>
        SpawnEmitter;
    /// The object that a collider belongs to, if it is a destructible one.
    std::function<DestructibleObject*(const Collider&)> FindDestructible;
    /// The swing of the floating weapon that some heroes attack with, if the hero has one.
    std::function<void(CharacterView& hero)> SwingMagicWeapon;
};

} // namespace Saltwake::World
