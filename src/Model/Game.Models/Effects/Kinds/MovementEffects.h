#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct ImpulseEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;

    const float Power = Node().GetFloat("power");
};

/// Pushes its bearer: the world does so when it sees the effect added.
class ImpulseEffect final : public PassiveEffect<ImpulseEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using ImpulseCalculatorDescription = EffectCalculatorDescription;

class ImpulseCalculator final : public HoldingCalculator {
public:
    using HoldingCalculator::HoldingCalculator;
};

struct AddStateEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;
};

/// Unlocks the movement state that its source names.
class AddStateEffect final : public PassiveEffect<AddStateEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using AddStateCalculatorDescription = EffectCalculatorDescription;

class AddStateCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

private:
    void OnCalculate(CalculatorResultBase& result) override;
};

struct DoubleJumpEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;

    const int DoubleJumpCount = Node().GetInt("count");
};

/// Sets how often a hero can jump in the air. Of several, the largest count holds.
class DoubleJumpEffect final : public PassiveEffect<DoubleJumpEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using DoubleJumpCalculatorDescription = EffectCalculatorDescription;

class DoubleJumpCalculator final : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

    Json Serialize() override;

private:
    void OnCalculate(CalculatorResultBase& result) override;

    int _count = InitNode().GetInt("c");
};

} // namespace Saltwake::Models
