#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct StunEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;
};

/// Takes control away from a target that is not immune to it.
class StunEffect final : public EffectOf<StunEffectDescription> {
public:
    using EffectOf::EffectOf;

    void Apply() override;
};

using StunCalculatorDescription = EffectCalculatorDescription;

class StunCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

    Json Serialize() override;

private:
    void OnCalculate(CalculatorResultBase& result) override;

    bool _stun = InitNode().GetBool("s");
};

} // namespace Saltwake::Models
