#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct MarkerEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;

    /// `Undefined` for a name that is no tag.
    const MarkerEffectTag Tag =
        TryParseEnum<MarkerEffectTag>(Node().GetString("tag")).value_or(MarkerEffectTag::Undefined);
    /// The messages that the bearer's view gets when the marker comes and goes; may be empty.
    const std::string EventStart = Node().GetString("eventStart");
    const std::string EventFinish = Node().GetString("eventFinish");
};

/// Tags its bearer for as long as it is held: as blocking, as immune to stuns, and so on.
class MarkerEffect final : public PassiveEffect<MarkerEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;

    MarkerEffectTag Tag() const { return GetDescription().Tag; }
};

using MarkerCalculatorDescription = EffectCalculatorDescription;

class MarkerCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

} // namespace Saltwake::Models
