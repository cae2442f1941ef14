#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct StaminaByDamageEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

/// Gives the party stamina whenever its bearer is hit.
class StaminaByDamageEffect final : public PassiveEffect<StaminaByDamageEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;

    int CountedAmount() const { return GetDescription().Amount; }
};

using StaminaByDamageCalculatorDescription = EffectCalculatorDescription;

class StaminaByDamageCalculator final
    : public SumCalculator<StaminaByDamageEffect, StaminaByDamageCalculatorResult,
                           &StaminaByDamageCalculatorResult::Amount,
                           SumRule{.SavedKey = 'a', .LoadsRounded = true, .IgnoresSource = true}> {
public:
    using SumCalculator::SumCalculator;
};

struct AddStaminaConsumptionEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

/// Rating points that lessen what actions cost.
class AddStaminaConsumptionEffect final : public ItemScaledEffect<AddStaminaConsumptionEffectDescription> {
public:
    using ItemScaledEffect::ItemScaledEffect;
};

using AddStaminaConsumptionCalculatorDescription = EffectCalculatorDescription;

class AddStaminaConsumptionCalculator final
    : public SumCalculator<AddStaminaConsumptionEffect, AddStaminaConsumptionCalculatorResult,
                           &AddStaminaConsumptionCalculatorResult::Amount, SumRule{.SavedKey = 'a'}> {
public:
    using SumCalculator::SumCalculator;
};

struct StaminaConsumptionMultEffectDescription final : FractionEffectDescription {
    using FractionEffectDescription::FractionEffectDescription;
};

/// Raises those points by a fraction.
class StaminaConsumptionMultEffect final : public PassiveEffect<StaminaConsumptionMultEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using StaminaConsumptionMultCalculatorDescription = EffectCalculatorDescription;

class StaminaConsumptionMultCalculator final
    : public SumCalculator<StaminaConsumptionMultEffect, StaminaConsumptionMultCalculatorResult,
                           &StaminaConsumptionMultCalculatorResult::MultAmount, SumRule{.SavedKey = 'm'}> {
public:
    using SumCalculator::SumCalculator;
};

struct SotEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

struct SotEffectCategories : PeriodicEffectCategories {};

/// Stamina over time: changes the party's stamina in every period.
class SotEffect final : public EffectOf<SotEffectDescription, PeriodicEffect> {
public:
    using EffectOf::EffectOf;

    void Apply() override;

private:
    void OnPeriods(int64_t count) override;
};

using SotCalculatorDescription = EffectCalculatorDescription;

class SotCalculator final : public HoldingCalculator {
public:
    using HoldingCalculator::HoldingCalculator;
};

struct RestoreStaminaEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

/// Changes the party's stamina once, whatever the cast requirement says.
class RestoreStaminaEffect final : public EffectOf<RestoreStaminaEffectDescription> {
public:
    using EffectOf::EffectOf;

    void Apply() override;
};

using RestoreStaminaCalculatorDescription = EffectCalculatorDescription;

class RestoreStaminaCalculator final : public AnnouncingCalculator {
public:
    using AnnouncingCalculator::AnnouncingCalculator;
};

} // namespace Saltwake::Models
