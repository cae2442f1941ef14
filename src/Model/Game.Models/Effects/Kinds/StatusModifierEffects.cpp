#include "Model/Game.Models/Effects/Kinds/StatusModifierEffects.h"

namespace Saltwake::Models {

void IncreaseApplyStatusCalculator::OnCalculate(CalculatorResultBase& result) {
    auto& request = CastTo<IncreaseApplyStatusCalculatorResult>(result);
    request.Amount = Sums().GetOr(request.Status);
}

void DecreaseStatusDurationMultCalculator::OnCalculate(CalculatorResultBase& result) {
    auto& request = CastTo<DecreaseStatusDurationMultCalculatorResult>(result);
    request.MultAmount = Sums().GetOr(request.Status);
}

void DamageByStatusMultCalculator::OnCalculate(CalculatorResultBase& result) {
    CastTo<DamageByStatusMultCalculatorResult>(result).Statuses = &Sums();
}

} // namespace Saltwake::Models
