#pragma once

#include "Base/Strings.h"

/// The identifiers of the hero's states. States ask for one another by these, and so need not know each
/// other's classes. The game data uses the same names, in the "states" of a hero and of its view.
namespace Saltwake::World::HeroStateNames {

constexpr int Empty = Strings::StableHash("Empty");
constexpr int Idle = Strings::StableHash("Idle");
constexpr int Run = Strings::StableHash("Run");
constexpr int Jump = Strings::StableHash("Jump");
constexpr int Sit = Strings::StableHash("Sit");
constexpr int RunTurn = Strings::StableHash("RunTurn");
constexpr int Swim = Strings::StableHash("Swim");
constexpr int Climb = Strings::StableHash("Climb");
constexpr int Ladder = Strings::StableHash("Ladder");
constexpr int EnterIn = Strings::StableHash("EnterIn");
constexpr int EnterOut = Strings::StableHash("EnterOut");
constexpr int Damage = Strings::StableHash("Damage");
constexpr int Death = Strings::StableHash("Death");
constexpr int Stun = Strings::StableHash("Stun");
constexpr int Slide = Strings::StableHash("Slide");
constexpr int Wall = Strings::StableHash("Wall");
constexpr int ClimbingWall = Strings::StableHash("ClimbingWall");
constexpr int ChaseJump = Strings::StableHash("ChaseJump");
constexpr int MeleeAttack = Strings::StableHash("MeleeAttack");
constexpr int MeleeJumpAttack = Strings::StableHash("MeleeJumpAttack");
constexpr int RangeAttack = Strings::StableHash("RangeAttack");
constexpr int RangeJumpAttack = Strings::StableHash("RangeJumpAttack");
constexpr int HeroLanding = Strings::StableHash("HeroLanding");
constexpr int Skill = Strings::StableHash("Skill");
constexpr int BlockSelector = Strings::StableHash("BlockSelector");
constexpr int ShieldParry = Strings::StableHash("ShieldParry");
constexpr int ShieldBlock = Strings::StableHash("ShieldBlock");

} // namespace Saltwake::World::HeroStateNames
