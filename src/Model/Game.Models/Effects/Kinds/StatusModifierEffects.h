#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct IncreaseApplyStatusEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;

    const EffectStatus Status = ReadStatus();
};

/// Adds to the bearer's chance of inflicting a status.
class IncreaseApplyStatusEffect final : public PassiveEffect<IncreaseApplyStatusEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using IncreaseApplyStatusCalculatorDescription = EffectCalculatorDescription;

class IncreaseApplyStatusCalculator final
    : public TableCalculator<IncreaseApplyStatusEffect, &IncreaseApplyStatusEffectDescription::Status, 's'> {
public:
    using TableCalculator::TableCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

struct DecreaseStatusDurationMultEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;

    const EffectStatus Status = ReadStatus();
};

/// Shortens a status that the bearer suffers by a fraction.
class DecreaseStatusDurationMultEffect final
    : public PassiveEffect<DecreaseStatusDurationMultEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using DecreaseStatusDurationMultCalculatorDescription = EffectCalculatorDescription;

class DecreaseStatusDurationMultCalculator final
    : public TableCalculator<DecreaseStatusDurationMultEffect,
                             &DecreaseStatusDurationMultEffectDescription::Status, 's'> {
public:
    using TableCalculator::TableCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

struct DamageByStatusMultEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;

    const EffectStatus Status = ReadStatus();
};

/// Raises the bearer's damage by a fraction against those who suffer a status.
class DamageByStatusMultEffect final : public PassiveEffect<DamageByStatusMultEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using DamageByStatusMultCalculatorDescription = EffectCalculatorDescription;

class DamageByStatusMultCalculator final
    : public TableCalculator<DamageByStatusMultEffect, &DamageByStatusMultEffectDescription::Status, 's'> {
public:
    using TableCalculator::TableCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

} // namespace Saltwake::Models
