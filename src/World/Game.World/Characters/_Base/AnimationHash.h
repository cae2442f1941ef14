/*
 * Turns animator names into integers at compile time, so that code can refer to a parameter by
 * number without hashing text while the game runs. Each constant is the stable hash of a text
 * spelled like its own identifier. The constants depend on nothing but their texts, so their order
 * has no meaning and a new one can go anywhere.
 */
#pragma once

#include "Base/Strings.h"

/// The parameters that the animators of characters have in common.
namespace Saltwake::World::AnimationHash {

// The text decides the value, not the identifier. Renaming the constant alone changes nothing at
// run time, while a change of a single letter in the text gives another number, which no longer
// stands for the same animator name.
constexpr int BlockIn = Strings::StableHash("BlockIn");
constexpr int BlockOut = Strings::StableHash("BlockOut");
constexpr int BlockLoop = Strings::StableHash("BlockLoop");
constexpr int BlockParry = Strings::StableHash("BlockParry");
// A name of its own, not a prefix that covers BlockIn, BlockOut, BlockLoop and BlockParry: the
// hash is taken of the whole text.
constexpr int Block = Strings::StableHash("Block");
constexpr int EnterIn = Strings::StableHash("EnterIn");
constexpr int EnterOut = Strings::StableHash("EnterOut");
constexpr int Stun = Strings::StableHash("Stun");
constexpr int SkillStart = Strings::StableHash("SkillStart");
constexpr int SkillLoop = Strings::StableHash("SkillLoop");
constexpr int SkillEnd = Strings::StableHash("SkillEnd");
constexpr int Damage1 = Strings::StableHash("Damage1");
constexpr int Damage2 = Strings::StableHash("Damage2");
constexpr int Death1 = Strings::StableHash("Death1");
constexpr int Death2 = Strings::StableHash("Death2");
constexpr int HeroLanding = Strings::StableHash("HeroLanding");
constexpr int AttackInAir = Strings::StableHash("AttackInAir");
// The numbers in the names do not carry over to the values. Attack1 + 1 is not Attack2, so code
// that steps through a series must pick the constants by name or from a table.
constexpr int Attack1 = Strings::StableHash("Attack1");
constexpr int Attack2 = Strings::StableHash("Attack2");
constexpr int Attack3 = Strings::StableHash("Attack3");
constexpr int Summon = Strings::StableHash("Summon");
constexpr int Cast = Strings::StableHash("Cast");
constexpr int CastRange = Strings::StableHash("CastRange");
constexpr int CastMelee = Strings::StableHash("CastMelee");
constexpr int Dash = Strings::StableHash("Dash");
constexpr int DodgeBack = Strings::StableHash("DodgeBack");
constexpr int DodgeForward = Strings::StableHash("DodgeForward");
constexpr int ChaseJumpStart = Strings::StableHash("ChaseJumpStart");
constexpr int ClimbingWallOut = Strings::StableHash("ClimbingWallOut");
constexpr int ClimbingWallIn = Strings::StableHash("ClimbingWallIn");
constexpr int ClimbingWallMoveX = Strings::StableHash("ClimbingWallMoveX");
constexpr int ClimbingWallMoveY = Strings::StableHash("ClimbingWallMoveY");
constexpr int WallJumpIn = Strings::StableHash("WallJumpIn");
constexpr int WallJumpOut = Strings::StableHash("WallJumpOut");
constexpr int Climb = Strings::StableHash("Climb");
constexpr int ClimbPlatform = Strings::StableHash("ClimbPlatform");
constexpr int JumpRoll = Strings::StableHash("JumpRoll");
// JumpStart and IsJumpingStart are hashed from different texts, so one cannot stand in for the
// other.
constexpr int JumpStart = Strings::StableHash("JumpStart");
constexpr int IsJumpingStart = Strings::StableHash("IsJumpingStart");
constexpr int JumpFall = Strings::StableHash("JumpFall");
constexpr int JumpEnd = Strings::StableHash("JumpEnd");
constexpr int Idle = Strings::StableHash("Idle");
constexpr int Walk = Strings::StableHash("Walk");
constexpr int Run = Strings::StableHash("Run");
constexpr int RunEnd = Strings::StableHash("RunEnd");
constexpr int IsSliding = Strings::StableHash("IsSliding");
constexpr int SlideIn = Strings::StableHash("SlideIn");
constexpr int SlideOut = Strings::StableHash("SlideOut");
constexpr int RunTurn = Strings::StableHash("RunTurn");
constexpr int CrouchIn = Strings::StableHash("CrouchIn");
constexpr int CrouchOut = Strings::StableHash("CrouchOut");
constexpr int CrouchLoop = Strings::StableHash("CrouchLoop");
constexpr int SwimIdle = Strings::StableHash("SwimIdle");
constexpr int SwimRun = Strings::StableHash("SwimRun");
constexpr int SwimEnd = Strings::StableHash("SwimEnd");

} // namespace Saltwake::World::AnimationHash
