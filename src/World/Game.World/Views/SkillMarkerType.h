#pragma once

#include "Base/Enum.h"

namespace Saltwake::World {

/// The small signs for a way of moving or a kind of weapon, on heroes and on the jobs that ask for them.
enum class SkillMarkerType {
    None,
    SkillAirDash,
    SkillClimbingWall,
    SkillDoubleJump,
    SkillHeroLanding,
    SkillSoaring,
    WeaponAxe,
    WeaponBow,
    WeaponMagic,
    WeaponSword
};
SALTWAKE_ENUM_NAMES(SkillMarkerType, None, SkillAirDash, SkillClimbingWall, SkillDoubleJump, SkillHeroLanding,
                    SkillSoaring, WeaponAxe, WeaponBow, WeaponMagic, WeaponSword)

} // namespace Saltwake::World
