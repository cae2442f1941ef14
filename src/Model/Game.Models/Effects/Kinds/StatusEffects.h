#pragma once

#include "Model/Game.Models/Effects/Kinds/DotEffect.h"

namespace Saltwake::Models {

/// The base of poison and burning, whose strength is set by the marker that starts them. Later markers only
/// refresh them, however strong they are.
class StatusDamageEffect : public HarmingEffect {
public:
    using HarmingEffect::HarmingEffect;

    /// The damage of one period.
    float Amount() const { return _amount; }
    void SetAmount(float amount) { _amount = amount; }

    Json Serialize() override;

protected:
    void ApplyAs(EffectStatus status);

private:
    float _amount = static_cast<float>(InitNode().GetInt("a"));
};

struct PoisonEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;
};

/// Each refresh below the stack limit makes it last longer.
class PoisonEffect final : public EffectOf<PoisonEffectDescription, StatusDamageEffect> {
public:
    using EffectOf::EffectOf;

    void Apply() override { ApplyAs(EffectStatus::Poison); }
    void RestoreDuration() override;

private:
    void OnPeriods(int64_t count) override;
};

using PoisonCalculatorDescription = EffectCalculatorDescription;

class PoisonCalculator final : public HoldingCalculator {
public:
    using HoldingCalculator::HoldingCalculator;
};

struct BurningEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;

    /// The final burst, in periods of damage.
    const float Mult = Node().GetFloat("mult", 10);
};

/// Once it is fully stacked, it ends in one burst.
class BurningEffect final : public EffectOf<BurningEffectDescription, StatusDamageEffect> {
public:
    using EffectOf::EffectOf;

    void Apply() override { ApplyAs(EffectStatus::Fire); }

private:
    void OnPeriods(int64_t count) override;
};

using BurningCalculatorDescription = EffectCalculatorDescription;

class BurningCalculator final : public HoldingCalculator {
public:
    using HoldingCalculator::HoldingCalculator;
};

struct BleedingEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;

    /// How many of the strongest bleeding markers count.
    const int MaxStacks = Node().GetInt("maxStacks", 5);
};

/// Hurts by the bleeding markers that its target holds, once more for each stack.
class BleedingEffect final : public EffectOf<BleedingEffectDescription, HarmingEffect> {
public:
    using EffectOf::EffectOf;

    void Apply() override;

private:
    void OnPeriods(int64_t count) override;
};

using BleedingCalculatorDescription = EffectCalculatorDescription;

class BleedingCalculator final : public HoldingCalculator {
public:
    using HoldingCalculator::HoldingCalculator;
};

} // namespace Saltwake::Models
