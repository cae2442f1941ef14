#pragma once

#include "Model/Game.Models/Effects/Kinds/DotEffect.h"

namespace Saltwake::Models {

struct DotMarkerEffectDescription final : InflictingEffectDescription {
    using InflictingEffectDescription::InflictingEffectDescription;
};

class StatusDamageEffect;

/// What a weapon carries to poison, burn or wound: it starts or refreshes the effect of that status, unless
/// the target blocks or parries. Only a bleeding marker stays, because bleeding reads its strength from it.
class DotMarkerEffect final : public EffectOf<DotMarkerEffectDescription> {
public:
    using EffectOf::EffectOf;

    // The entries of "effects" that it starts.
    static constexpr std::string_view DOTBleeding = "DOTBleeding";
    static constexpr std::string_view DOTBurning = "DOTBurning";
    static constexpr std::string_view DOTPoison = "DOTPoison";

    float Amount() const { return _amount; }
    /// Applies that entry between the same actors.
    Effect& AddServiceEffect(std::string_view serviceEffect);

    void Apply() override;
    void RestoreDuration() override;
    Json Serialize() override;

private:
    void HandOverTo(StatusDamageEffect& status);
    [[noreturn]] void ThrowUnknownStatus() const;

    float _amount = static_cast<float>(InitNode().GetInt("a"));
};

using DotMarkerCalculatorDescription = EffectCalculatorDescription;

class DotMarkerCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;

    /// Scratch space, kept to spare each question an allocation.
    std::vector<float> _amounts;
};

} // namespace Saltwake::Models
