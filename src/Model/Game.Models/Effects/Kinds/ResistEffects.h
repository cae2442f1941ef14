#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct ResistEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;

    const Models::DamageType DamageType = ReadOptionalDamageType();
};

/// Armour points against one damage type.
class ResistEffect final : public ItemScaledEffect<ResistEffectDescription> {
public:
    using ItemScaledEffect::ItemScaledEffect;
};

using ResistCalculatorDescription = EffectCalculatorDescription;

class ResistCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

struct ResistMultEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;

    const Models::DamageType DamageType = ReadOptionalDamageType();
};

/// Raises the bearer's whole armour against one damage type by a fraction.
class ResistMultEffect final : public PassiveEffect<ResistMultEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using ResistMultCalculatorDescription = EffectCalculatorDescription;

class ResistMultCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

} // namespace Saltwake::Models
