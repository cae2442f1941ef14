#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct HealingEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

/// Heals its target at once, or with "party" every living hero, whatever the cast requirement says.
class HealingEffect final : public EffectOf<HealingEffectDescription> {
public:
    using EffectOf::EffectOf;

    void Apply() override;
};

using HealingCalculatorDescription = EffectCalculatorDescription;

class HealingCalculator final : public AnnouncingCalculator {
public:
    using AnnouncingCalculator::AnnouncingCalculator;
};

struct HotEffectDescription final : PointsEffectDescription {
    using PointsEffectDescription::PointsEffectDescription;
};

struct HotEffectCategories : PeriodicEffectCategories {};

/// Healing over time: at least 1 in every period.
class HotEffect final : public EffectOf<HotEffectDescription, PeriodicEffect> {
public:
    using EffectOf::EffectOf;

    void Apply() override;
    Json Serialize() override;

private:
    void OnPeriods(int64_t count) override;

    int _amount = InitNode().GetInt("a");
};

using HotCalculatorDescription = EffectCalculatorDescription;

class HotCalculator final : public HoldingCalculator {
public:
    using HoldingCalculator::HoldingCalculator;
};

/// Always "self". The amount is the health that a hero comes back with.
struct ResurrectionEffectDescription final : PointsEffectDescription {
    ResurrectionEffectDescription(const RawNode& node, IContext& context);
};

/// Brings back one dead hero of the party by lot, or with "party" all of them.
class ResurrectionEffect final : public EffectOf<ResurrectionEffectDescription> {
public:
    using EffectOf::EffectOf;

    void Apply() override;
};

using ResurrectionCalculatorDescription = EffectCalculatorDescription;

class ResurrectionCalculator final : public AnnouncingCalculator {
public:
    using AnnouncingCalculator::AnnouncingCalculator;
};

} // namespace Saltwake::Models
