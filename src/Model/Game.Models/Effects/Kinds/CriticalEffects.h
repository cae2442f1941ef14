/*
 * Declares four bonuses to critical hits, two for chance and two for power, each made of a
 * description, an effect and a calculator. The description reads the effect's keys, and the
 * calculator adds the effects' amounts up into the one result field that its member pointer names.
 * Apart from one path, the types add nothing to their bases but inherited constructors, so the
 * kinds differ in their template arguments: the effect type, the result field, the bearer and the
 * SumRule.
 */
#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct CriticalChanceEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

/// Rating points towards the chance of a critical hit. Unlike the other three, it joins its target.
class CriticalChanceEffect final : public ItemScaledEffect<CriticalChanceEffectDescription> {
public:
    using ItemScaledEffect::ItemScaledEffect;
};

// The path is read by a member initializer, which runs after the inherited constructor has set up
// the base, so Node() can be used here. The other three kinds need no key of their own and alias
// the plain description.
struct CriticalChanceCalculatorDescription final : EffectCalculatorDescription {
    using EffectCalculatorDescription::EffectCalculatorDescription;

    /// Critical rolls do not draw from it: they are no part of the saved player.
    const std::string RandomPath = Node().GetString("random");
};

// The member pointer tells SumCalculator where the sum goes, so the result type and the field have
// to be changed together. LoadsRounded is set here and for critical damage, the two sums of
// points.
class CriticalChanceCalculator final
    : public SumCalculator<CriticalChanceEffect, CriticalChanceCalculatorResult,
                           &CriticalChanceCalculatorResult::CriticalChance,
                           SumRule{.SavedKey = 'c', .LoadsRounded = true}> {
public:
    using SumCalculator::SumCalculator;
};

struct CriticalDamageEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

/// Rating points towards the power of a critical hit.
class CriticalDamageEffect final : public ItemScaledEffect<CriticalDamageEffectDescription, Bearer::Owner> {
public:
    using ItemScaledEffect::ItemScaledEffect;
};

using CriticalDamageCalculatorDescription = EffectCalculatorDescription;

class CriticalDamageCalculator final
    : public SumCalculator<CriticalDamageEffect, CriticalDamageCalculatorResult,
                           &CriticalDamageCalculatorResult::CriticalDamage,
                           SumRule{.SavedKey = 'c', .LoadsRounded = true}> {
public:
    using SumCalculator::SumCalculator;
};

struct CriticalChanceMultEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;
};

/// Raises the whole critical chance rating by a fraction.
class CriticalChanceMultEffect final
    : public PassiveEffect<CriticalChanceMultEffectDescription, Bearer::Owner> {
public:
    using PassiveEffect::PassiveEffect;
};

using CriticalChanceMultCalculatorDescription = EffectCalculatorDescription;

// LoadsRounded is left out for the two fractions: rounded to a whole number, a sum of 0.25 would
// come back as 0.
class CriticalChanceMultCalculator final
    : public SumCalculator<CriticalChanceMultEffect, CriticalChanceMultCalculatorResult,
                           &CriticalChanceMultCalculatorResult::CriticalChanceMult,
                           SumRule{.SavedKey = 'c'}> {
public:
    using SumCalculator::SumCalculator;
};

struct CriticalDamageMultEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;
};

/// Raises the whole critical power rating by a fraction.
class CriticalDamageMultEffect final
    : public PassiveEffect<CriticalDamageMultEffectDescription, Bearer::Owner> {
public:
    using PassiveEffect::PassiveEffect;
};

using CriticalDamageMultCalculatorDescription = EffectCalculatorDescription;

class CriticalDamageMultCalculator final
    : public SumCalculator<CriticalDamageMultEffect, CriticalDamageMultCalculatorResult,
                           &CriticalDamageMultCalculatorResult::CriticalDamageMult,
                           SumRule{.SavedKey = 'c'}> {
public:
    using SumCalculator::SumCalculator;
};

} // namespace Saltwake::Models
