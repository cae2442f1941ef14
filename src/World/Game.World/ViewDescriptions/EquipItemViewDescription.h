#pragma once

#include "Base/OrderedMap.h"
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"

namespace Saltwake::World {

/// The addresses of one hero's attack clips with one weapon.
struct EquipItem2HeroAnimationAssets {
    explicit EquipItem2HeroAnimationAssets(const RawNode& node);

    std::string Attack1;
    std::string Attack2;
    std::string Attack3;
    std::string JumpAttack;
};

/// Something that happens at a point of an attack.
struct AnimationEventDescription {
    explicit AnimationEventDescription(const RawNode& node);

    std::string Name;
    std::string StrValue;
    float FloatValue;
    int IntValue;
    /// From 0 to 1 over the animation.
    float Time;

    /// Whether it has fired in the current swing. All who hold this weapon share the mark.
    mutable bool Used = false;
};

/// The view of equipment and skills; for a weapon also how it is swung. Attacks go by the keys "0", "1" and
/// "2" for the swings of a combo and "j" for the one in the air.
struct EquipItemViewDescription final : UseItemViewDescription {
    explicit EquipItemViewDescription(const RawNode& node);

    const std::string WeaponPrefab = Node().GetString("weaponPrefab");
    /// The animator's bool that is set while the weapon is held.
    const std::string AnimatorVar = Node().GetString("animVar");
    /// The object below the hero's weapon colliders that is on while the weapon is held.
    const std::string Collider = Node().GetString("collider");
    /// The animator's speed for each of the four attacks.
    const std::vector<float> Speed = Node().GetFloatArray("speed");
    /// The forward speed of each swing of the combo; counts only with exactly three values.
    const std::vector<float> Shift = Node().GetFloatArray("shift");
    /// The object below the hero's weapon effects that is on while the weapon is held.
    const std::string VfxName = Node().GetString("vfx");
    const std::string WearSfx = Node().GetString("wearSfx");
    const LocalizedText SkillType = ReadText("skillTypeId");
    /// By the hero's key.
    OrderedMap<std::string, EquipItem2HeroAnimationAssets> Heroes2Animations;
    /// By the attack's key.
    OrderedMap<std::string, std::vector<AnimationEventDescription>> AttackTimings;
};

} // namespace Saltwake::World
