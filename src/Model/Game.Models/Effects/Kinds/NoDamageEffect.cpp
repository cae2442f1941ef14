#include "Model/Game.Models/Effects/Kinds/NoDamageEffect.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/Characters/ICharacter.h"

namespace Saltwake::Models {

void NoDamageEffect::OnInitialize() {
    Effect::OnInitialize();
    // Only a loaded effect knows its target this early.
    if (Target()) WatchTarget();
}

void NoDamageEffect::Apply() {
    Effect::Apply();
    if (!Join(Target())) return;
    WatchTarget();
    RestartWait();
}

void NoDamageEffect::WatchTarget() {
    Target()->Attach(Target()->CommonCategories().HealthChanged, this, &NoDamageEffect::OnHealthChange);
}

void NoDamageEffect::RestartWait() {
    _noDamageTs = GetContext().UtcNow() + GetDescription().NoHitDurationMs;
}

void NoDamageEffect::OnHealthChange(const CharacterHandlerArgs& args) {
    if (args.OldHealth > args.NewHealth) RestartWait();
}

void NoDamageEffect::OnTick(int64_t, int64_t unixTimeMs) {
    _noDamage = unixTimeMs >= _noDamageTs;
}

void NoDamageEffect::Destroy() {
    if (Target())
        Target()->Detach(Target()->CommonCategories().HealthChanged, this, &NoDamageEffect::OnHealthChange);
    Effect::Destroy();
}

Json NoDamageEffect::Serialize() {
    return SerializeUtil::SetArgs(Effect::Serialize(), {{"ndts", _noDamageTs}});
}

void NoDamageCalculator::OnCalculate(CalculatorResultBase& result) {
    CastTo<NoDamageCalculatorResult>(result).NoDamage =
        AnyEnabled<NoDamageEffect>([](const NoDamageEffect& effect) { return effect.NoDamage(); });
}

} // namespace Saltwake::Models
