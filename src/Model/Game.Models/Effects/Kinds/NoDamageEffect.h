#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct CharacterHandlerArgs;

struct NoDamageEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;

    const int NoHitDurationMs = Node().GetInt("noHitDuration");
};

/// Watches how long its bearer has gone without losing health.
class NoDamageEffect final : public EffectOf<NoDamageEffectDescription> {
public:
    using EffectOf::EffectOf;

    /// Whether that was long enough at the latest tick.
    bool NoDamage() const { return _noDamage; }

    void Apply() override;
    void Destroy() override;
    Json Serialize() override;

private:
    void OnInitialize() override;
    void OnTick(int64_t startTs, int64_t unixTimeMs) override;
    void WatchTarget();
    void RestartWait();
    void OnHealthChange(const CharacterHandlerArgs& args);

    /// From when on the bearer counts as unharmed.
    int64_t _noDamageTs = InitNode().GetLong("ndts");
    bool _noDamage = false;
};

using NoDamageCalculatorDescription = EffectCalculatorDescription;

class NoDamageCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

} // namespace Saltwake::Models
