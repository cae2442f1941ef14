#pragma once

#include "Base/Enum.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// The game's curves. Each is the member of "funcs" that bears its name.
enum class FuncsEnum {
    Exp,
    Health,
    MeleeResist,
    RangeResist,
    MeleeAttack,
    RangeAttack,
    GradeHealth,
    GradeMeleeResist,
    GradeRangeResist,
    GradeMeleeAttack,
    GradeRangeAttack,
    CritChanceRating,
    CritPowerRating,
    StaminaConsumptionRating,
    ManaRestoreRating,
    ItemGrade,
    ItemEnchant,
    EnchantGoldPriceMult,
    EnchantItemPriceMult,
    DifficultyK,
    GoldCost
};
SALTWAKE_ENUM_NAMES(FuncsEnum, Exp, Health, MeleeResist, RangeResist, MeleeAttack, RangeAttack, GradeHealth,
                    GradeMeleeResist, GradeRangeResist, GradeMeleeAttack, GradeRangeAttack, CritChanceRating,
                    CritPowerRating, StaminaConsumptionRating, ManaRestoreRating, ItemGrade, ItemEnchant,
                    EnchantGoldPriceMult, EnchantItemPriceMult, DifficultyK, GoldCost)

/// The piecewise-linear curves of growth and scaling, loaded once per process.
///
/// Outside its points, below the first one as well, a curve gives the value of its last point. Callers rely
/// on that, so curves in the game data start at 0.
namespace FuncUtil {

/// Loads the curves from the game data's "funcs". Doing so twice is an error.
void Prepare(const RawNode& repo);
/// Forgets the curves, for a process that starts the game anew.
void Reset();

/// The curve's y at `x`, which must not be negative.
float FY(float x, FuncsEnum func);
/// The x at which the curve reaches `y`, which must not be negative.
float FX(float y, FuncsEnum func);

} // namespace FuncUtil

} // namespace Saltwake::Models
