#include "Model/Game.Models/Effects/Kinds/StunEffect.h"

namespace Saltwake::Models {

void StunEffect::Apply() {
    Effect::Apply();
    if (TargetHasMarker(MarkerEffectTag::StunImmunity)) {
        Destroy();
        return;
    }
    // Resisted by more than its whole length, it comes out negative and is refused.
    SetDurationMs(DurationOnTarget(EffectStatus::Stun));
    Join(Target());
}

void StunCalculator::OnCalculate(CalculatorResultBase& result) {
    if (NeedsToCalculate()) _stun = AnyEnabled<StunEffect>([](const StunEffect&) { return true; });
    CastTo<StunCalculatorResult>(result).Stun = _stun;
}

Json StunCalculator::Serialize() {
    return SerializeUtil::SetArgs(EffectCalculator::Serialize(), {{"s", _stun}});
}

} // namespace Saltwake::Models
