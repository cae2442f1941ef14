#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

/// The keys of the two kinds by which a hit inflicts a status.
struct InflictingEffectDescription : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;

    /// The damage of one period for that effect: the amount, or when there is none a share of the damage of
    /// the owner's weapon. Always above 0.
    float GetDamage(Effect& effect) const;

    /// That share.
    const float Mult = Node().GetFloat("mult", 0.3f);
    const EffectStatus Status = ReadStatus();
};

struct DotEffectCategories : PeriodicEffectCategories {};

/// The base of the kinds that hurt in every period.
class HarmingEffect : public PeriodicEffect {
public:
    using PeriodicEffect::PeriodicEffect;

protected:
    /// Deals the damage between `PreUsed` and `PostUsed`.
    void Harm(EffectStatus status, float damage);
};

struct DotEffectDescription final : InflictingEffectDescription {
    using InflictingEffectDescription::InflictingEffectDescription;
};

/// Plain damage over time, shown as a status. Blocking and parrying keep it off.
class DotEffect final : public EffectOf<DotEffectDescription, HarmingEffect> {
public:
    using EffectOf::EffectOf;

    void Apply() override;
    Json Serialize() override;

private:
    void OnPeriods(int64_t count) override;

    float _amount = static_cast<float>(InitNode().GetInt("a"));
};

using DotCalculatorDescription = EffectCalculatorDescription;

class DotCalculator final : public EffectCalculator {
public:
    DotCalculator(const RawNode& initNode, EffectCalculatorCategories& categories,
                  EffectCalculatorDescription& description, IContext& context);

    Json Serialize() override;

private:
    void OnCalculate(CalculatorResultBase& result) override;

    std::vector<EffectStatus> _statuses;
};

} // namespace Saltwake::Models
