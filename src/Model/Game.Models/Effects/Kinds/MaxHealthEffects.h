/*
 * Declares two bonuses to maximum health, flat points and a fraction, each with a calculator that
 * sums it. The flat kind adds nothing to its bases, while the fraction can also fill up the health
 * when applied, and its calculator adjusts the answer for one special source.
 */
#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct AddMaxHealthEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

/// Adds to a hero's maximum health.
class AddMaxHealthEffect final : public ItemScaledEffect<AddMaxHealthEffectDescription> {
public:
    using ItemScaledEffect::ItemScaledEffect;
};

using AddMaxHealthCalculatorDescription = EffectCalculatorDescription;

class AddMaxHealthCalculator final : public SumCalculator<AddMaxHealthEffect, AddMaxHealthCalculatorResult,
                                                          &AddMaxHealthCalculatorResult::AddMaxHealthAmount,
                                                          SumRule{.SavedKey = 'h', .LoadsRounded = true}> {
public:
    using SumCalculator::SumCalculator;
};

struct MultMaxHealthEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;

    /// Whether it also fills the health up.
    const bool Heal = Node().GetBool("heal");
};

/// Raises a hero's maximum health by a fraction.
class MultMaxHealthEffect final : public PassiveEffect<MultMaxHealthEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;

    // The health is filled after the base Apply, and not at all if that call left the effect
    // destroyed.
    void Apply() override;
};

using MultMaxHealthCalculatorDescription = EffectCalculatorDescription;

// OnCalculate runs the base sum first and only then may reset the result; in the other order the
// sum would fill it again.
class MultMaxHealthCalculator final
    : public SumCalculator<MultMaxHealthEffect, MultMaxHealthCalculatorResult,
                           &MultMaxHealthCalculatorResult::MultMaxHealthAmount, SumRule{.SavedKey = 'h'}> {
public:
    using SumCalculator::SumCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

} // namespace Saltwake::Models
