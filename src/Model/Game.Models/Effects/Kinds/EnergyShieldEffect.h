#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct EnergyShieldEffectDescription final : EffectDescription {
    /// The source must be the default one.
    EnergyShieldEffectDescription(const RawNode& node, IContext& context);

    const int ShieldAmount = Node().GetInt("amount");
    const int64_t RecoverTimeMs = Node().GetLong("recoverTime");
};

struct EnergyShieldEffectHandlerArgs {
    int OldValue = 0;
    int NewValue = 0;
};

struct EnergyShieldEffectCategories {
    EventCategoryOf<EnergyShieldEffectHandlerArgs> Changed;
};

/// A shield that takes damage until it is worn out: every harm asks it first (`DamagePipeline`).
class EnergyShieldEffect final : public EffectOf<EnergyShieldEffectDescription> {
public:
    using EffectOf::EffectOf;

    int Durability() const { return _durability; }
    /// Gives the part of `amount` that the shield took.
    int AbsorbDamage(int amount);

    void Apply() override;
    Json Serialize() override;

private:
    int _durability = InitNode().GetInt("d");
};

using EnergyShieldCalculatorDescription = EffectCalculatorDescription;

class EnergyShieldCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

} // namespace Saltwake::Models
