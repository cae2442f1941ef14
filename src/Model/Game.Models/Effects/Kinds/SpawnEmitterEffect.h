#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

enum class SpawnEmitterAction { AllyDeath, EnemyDeath, Attack };
SALTWAKE_ENUM_NAMES(SpawnEmitterAction, AllyDeath, EnemyDeath, Attack)

struct SpawnEmitterEffectDescription final : EffectDescription {
    using EffectDescription::EffectDescription;

    const SpawnEmitterAction Action = ParseEnum<SpawnEmitterAction>(Node().GetString("action"));
    const std::string EmitterPath = Node().GetString("emitter");
};

/// Tells the world to fire an emitter when the action happens.
class SpawnEmitterEffect final : public PassiveEffect<SpawnEmitterEffectDescription> {
public:
    using PassiveEffect::PassiveEffect;
};

using SpawnEmitterCalculatorDescription = EffectCalculatorDescription;

class SpawnEmitterCalculator final : public HoldingCalculator {
public:
    using HoldingCalculator::HoldingCalculator;
};

} // namespace Saltwake::Models
