#include "Model/Game.Models/Effects/Kinds/MovementEffects.h"

namespace Saltwake::Models {

void AddStateCalculator::OnCalculate(CalculatorResultBase& result) {
    auto& request = CastTo<AddStateCalculatorResult>(result);
    request.Enabled = request.Enabled || AnyEnabled<AddStateEffect>([&](const AddStateEffect& effect) {
                          return effect.Description().Source == request.Source;
                      });
}

void DoubleJumpCalculator::OnCalculate(CalculatorResultBase& result) {
    if (NeedsToCalculate()) {
        _count = 0;
        ForEachEnabled<DoubleJumpEffect>(AllSources, [&](const DoubleJumpEffect& effect) {
            _count = std::max(_count, effect.GetDescription().DoubleJumpCount);
        });
    }
    CastTo<DoubleJumpCalculatorResult>(result).DoubleJumpCount = _count;
}

Json DoubleJumpCalculator::Serialize() {
    return SerializeUtil::SetArgs(EffectCalculator::Serialize(), {{"c", _count}});
}

} // namespace Saltwake::Models
