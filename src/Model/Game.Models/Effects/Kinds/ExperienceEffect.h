#pragma once

#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct ExperienceEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

/// Gives a hero experience once. It has no calculator.
class ExperienceEffect final : public EffectOf<ExperienceEffectDescription> {
public:
    using EffectOf::EffectOf;

    void Apply() override;
};

} // namespace Saltwake::Models
