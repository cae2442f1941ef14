/*
 * Declares four damage bonuses: flat points, a fraction by damage type, thorns and life steal.
 * Each effect's description reads its numbers, and a calculator adds the effects up when a result
 * asks for them. Thorns and life steal need one number and leave the work to SumCalculator, the
 * fraction by type uses a table, and flat points keep their own pair of sums.
 */
#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct AddDamageEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;

    // The type is written Models::DamageType because the field of the same name hides it inside
    // the struct.
    const Models::DamageType DamageType = ParseEnum<Models::DamageType>(Node().GetString("damageType"));
};

/// Adds to every melee or every ranged hit that its bearer deals.
class AddDamageEffect final : public ItemScaledEffect<AddDamageEffectDescription> {
public:
    using ItemScaledEffect::ItemScaledEffect;
};

using AddDamageCalculatorDescription = EffectCalculatorDescription;

// Derives from EffectCalculator directly, because each answer fills two fields, Melee and Range,
// while SumCalculator is given one.
class AddDamageCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

    Json Serialize() override;

private:
    void OnCalculate(CalculatorResultBase& result) override;

    // Keep Melee before Range: _total is initialised by position, from "m" and then "r".
    struct Sums {
        float Melee = 0;
        float Range = 0;
    };
    Sums Sum(std::string_view source) const;

    // Read back as whole numbers, as the server reads them.
    Sums _total = {static_cast<float>(InitNode().GetInt("m")), static_cast<float>(InitNode().GetInt("r"))};
};

struct DamageMultEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;

    const Models::DamageType DamageType = ReadOptionalDamageType();
};

/// Raises the bearer's damage of one type by a fraction.
class DamageMultEffect final : public PassiveEffect<DamageMultEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using DamageMultCalculatorDescription = EffectCalculatorDescription;

// The table is keyed by the DamageType of the effects. OnCalculate is overridden so that a request
// gets the entry of its own type, and one that names a source is summed from the effects instead.
class DamageMultCalculator final
    : public TableCalculator<DamageMultEffect, &DamageMultEffectDescription::DamageType, 'd'> {
public:
    using TableCalculator::TableCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

struct ThornDamageMultEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;
};

/// Sends a fraction of every melee or ranged hit back to the attacker.
class ThornDamageMultEffect final : public PassiveEffect<ThornDamageMultEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using ThornDamageMultCalculatorDescription = EffectCalculatorDescription;

// IgnoresSource is set for this sum and for that of VampiricCalculator, so neither answer is
// narrowed to the source that a request names.
class ThornDamageMultCalculator final
    : public SumCalculator<ThornDamageMultEffect, ThornDamageMultCalculatorResult,
                           &ThornDamageMultCalculatorResult::MultAmount,
                           SumRule{.SavedKey = 'm', .IgnoresSource = true}> {
public:
    using SumCalculator::SumCalculator;
};

struct VampiricEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;
};

/// Carries a fraction of life steal. No pipeline asks for it.
class VampiricEffect final : public PassiveEffect<VampiricEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using VampiricCalculatorDescription = EffectCalculatorDescription;

class VampiricCalculator final
    : public SumCalculator<VampiricEffect, VampiricCalculatorResult, &VampiricCalculatorResult::MultAmount,
                           SumRule{.SavedKey = 'm', .IgnoresSource = true}> {
public:
    using SumCalculator::SumCalculator;
};

} // namespace Saltwake::Models
