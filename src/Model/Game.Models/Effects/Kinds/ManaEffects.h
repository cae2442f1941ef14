/*
 * Declares two bonuses to the mana that a hit restores: points scaled by the item, and a fraction.
 * Each has its own calculator, which sums the amounts into the result field named by the member
 * pointer. Nothing here combines the two sums; that is left to whoever asks for them.
 */
#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct AddManaByHitEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

/// Rating points towards the mana that a hit restores.
class AddManaByHitEffect final : public ItemScaledEffect<AddManaByHitEffectDescription> {
public:
    using ItemScaledEffect::ItemScaledEffect;
};

using AddManaByHitCalculatorDescription = EffectCalculatorDescription;

// The key 'a' is part of the saved state, so with another key a sum saved earlier would not be
// found.
class AddManaByHitCalculator final : public SumCalculator<AddManaByHitEffect, AddManaByHitCalculatorResult,
                                                          &AddManaByHitCalculatorResult::Amount,
                                                          SumRule{.SavedKey = 'a', .LoadsRounded = true}> {
public:
    using SumCalculator::SumCalculator;
};

struct ManaByHitMultEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;
};

/// Raises those points by a fraction, but not the hero's own rating.
class ManaByHitMultEffect final : public PassiveEffect<ManaByHitMultEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using ManaByHitMultCalculatorDescription = EffectCalculatorDescription;

// Goes without LoadsRounded, since rounding to a whole number would turn 0.4 into 0.
class ManaByHitMultCalculator final
    : public SumCalculator<ManaByHitMultEffect, ManaByHitMultCalculatorResult,
                           &ManaByHitMultCalculatorResult::MultAmount, SumRule{.SavedKey = 'm'}> {
public:
    using SumCalculator::SumCalculator;
};

} // namespace Saltwake::Models
