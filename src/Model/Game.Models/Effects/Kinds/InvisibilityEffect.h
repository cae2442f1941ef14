/*
 * Declares an effect that hides its bearer and a calculator that tells whether one is enabled. The
 * effect overrides both ends of its life, because the listener attached in OnInitialize has to be
 * removed in Destroy.
 */
#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

// Only a reference to it is used here, so the declaration is enough.
struct CharacterHandlerArgs;

struct InvisibilityEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;
};

/// Hides a hero from enemies until the hero's first hit on one.
class InvisibilityEffect final : public EffectOf<InvisibilityEffectDescription> {
public:
    using EffectOf::EffectOf;

    void Apply() override;
    void Destroy() override;

private:
    void OnInitialize() override;
    void OnEnemyDamage(const CharacterHandlerArgs& args);
};

using InvisibilityCalculatorDescription = EffectCalculatorDescription;

class InvisibilityCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

} // namespace Saltwake::Models
