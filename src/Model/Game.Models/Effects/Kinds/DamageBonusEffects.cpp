/*
 * Answers how much the damage bonuses add up to, over all sources or for one named source. Flat
 * amounts are kept as a pair of totals and multipliers in the base's table, while a question about
 * one source walks the enabled effects anew.
 */
#include "Model/Game.Models/Effects/Kinds/DamageBonusEffects.h"

namespace Saltwake::Models {

// An effect of another damage type adds to neither sum: melee 5 and 7 with range 3 give 12 and 3.
AddDamageCalculator::Sums AddDamageCalculator::Sum(std::string_view source) const {
    Sums sums;
    ForEachEnabled<AddDamageEffect>(source, [&](const AddDamageEffect& effect) {
        const DamageType type = effect.GetDescription().DamageType;
        if (type == DamageType::Melee) sums.Melee += effect.CountedAmount();
        if (type == DamageType::Range) sums.Range += effect.CountedAmount();
    });
    return sums;
}

void AddDamageCalculator::OnCalculate(CalculatorResultBase& result) {
    auto& request = CastTo<AddDamageCalculatorResult>(result);
    const std::string_view source = request.SourceName();
    // The source is tested first, so a question about one source never asks NeedsToCalculate or
    // replaces _total, which Serialize writes out.
    if (source.empty() && NeedsToCalculate()) _total = Sum(AllSources);
    const Sums sums = source.empty() ? _total : Sum(source);
    request.Melee = sums.Melee;
    request.Range = sums.Range;
}

Json AddDamageCalculator::Serialize() {
    return SerializeUtil::SetArgs(EffectCalculator::Serialize(), {{"r", _total.Range}, {"m", _total.Melee}});
}

void DamageMultCalculator::OnCalculate(CalculatorResultBase& result) {
    auto& request = CastTo<DamageMultCalculatorResult>(result);
    if (request.SourceName().empty()) {
        request.DamageMultAmount = Sums().GetOr(request.DamageType);
        return;
    }
    ForEachEnabled<DamageMultEffect>(request.SourceName(), [&](const DamageMultEffect& effect) {
        if (effect.GetDescription().DamageType == request.DamageType)
            request.DamageMultAmount += effect.CountedAmount();
    });
}

} // namespace Saltwake::Models
