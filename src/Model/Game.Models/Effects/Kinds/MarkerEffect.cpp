/*
 * Answers whether at least one enabled marker carries the requested tag; how many do makes no
 * difference.
 */
#include "Model/Game.Models/Effects/Kinds/MarkerEffect.h"

namespace Saltwake::Models {

void MarkerCalculator::OnCalculate(CalculatorResultBase& result) {
    auto& request = CastTo<MarkerCalculatorResult>(result);
    request.Result =
        AnyEnabled<MarkerEffect>([&](const MarkerEffect& marker) { return marker.Tag() == request.Tag; });
}

} // namespace Saltwake::Models
