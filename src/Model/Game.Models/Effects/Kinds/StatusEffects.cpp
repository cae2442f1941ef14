#include "Model/Game.Models/Effects/Kinds/StatusEffects.h"

#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"

namespace Saltwake::Models {

void StatusDamageEffect::ApplyAs(EffectStatus status) {
    PeriodicEffect::Apply();
    SetDurationMs(std::max(0, DurationOnTarget(status)));
    Join(Target());
}

Json StatusDamageEffect::Serialize() {
    return SerializeUtil::SetArgs(PeriodicEffect::Serialize(), {{"a", _amount}});
}

void PoisonEffect::RestoreDuration() {
    Effect::RestoreDuration();
    if (StackNum() >= Description().MaxStackNum) return;
    SetDurationMs(DurationMs() + std::max(0, DurationOnTarget(EffectStatus::Poison)));
}

void PoisonEffect::OnPeriods(int64_t count) {
    if (Amount() > 0) Harm(EffectStatus::Poison, Amount() * static_cast<float>(count));
}

void BurningEffect::OnPeriods(int64_t count) {
    if (Amount() <= 0) return;
    const bool bursts = StackNum() > 0 && StackNum() == Description().MaxStackNum;
    Harm(EffectStatus::Fire, Amount() * (bursts ? GetDescription().Mult : static_cast<float>(count)));
    if (bursts) Destroy();
}

void BleedingEffect::Apply() {
    PeriodicEffect::Apply();
    Join(Target());
}

void BleedingEffect::OnPeriods(int64_t count) {
    DotMarkerCalculatorResult wounds(EffectStatus::Bleeding, GetDescription().MaxStacks);
    Deref(Target()).EffectCalculators().Calculate(wounds);
    if (wounds.Amount <= 0) return;
    Harm(EffectStatus::Bleeding,
         wounds.Amount * static_cast<float>(count) * static_cast<float>(StackNum() + 1));
}

} // namespace Saltwake::Models
