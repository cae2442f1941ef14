#include "Model/Game.Models/Effects/Kinds/ResistEffects.h"

namespace Saltwake::Models {

void ResistCalculator::OnCalculate(CalculatorResultBase& result) {
    auto& request = CastTo<ResistCalculatorResult>(result);
    ForEachEnabled<ResistEffect>(request.SourceName(), [&](const ResistEffect& effect) {
        if (effect.GetDescription().DamageType == request.DamageType)
            request.ResistAmount += effect.CountedAmount();
    });
}

void ResistMultCalculator::OnCalculate(CalculatorResultBase& result) {
    auto& request = CastTo<ResistMultCalculatorResult>(result);
    ForEachEnabled<ResistMultEffect>(request.SourceName(), [&](const ResistMultEffect& effect) {
        if (effect.GetDescription().DamageType == request.DamageType)
            request.ResistMultAmount += effect.CountedAmount();
    });
}

} // namespace Saltwake::Models
