/*
 * Lets shields soak up damage. The calculator passes the request's damage through the shields in
 * turn, each takes what it can, and one worn down to 0 is destroyed. Asking therefore changes
 * state: the same question asked twice wears the shields down twice.
 */
#include "Model/Game.Models/Effects/Kinds/EnergyShieldEffect.h"

namespace Saltwake::Models {

EnergyShieldEffectDescription::EnergyShieldEffectDescription(const RawNode& node, IContext& context)
    : EffectDescription(node, context) {
    if (Source != DefaultSource) throw Error("EnergyShieldEffectDescription: Source != Default");
}

void EnergyShieldEffect::Apply() {
    Effect::Apply();
    if (Join(Target())) _durability = GetDescription().ShieldAmount;
}

// With 30 left, an amount of 50 returns 30 and leaves 0, while 10 returns 10 and leaves 20.
// Changed is raised even when nothing was taken.
int EnergyShieldEffect::AbsorbDamage(int amount) {
    const int oldDurability = std::exchange(_durability, std::max(0, _durability - amount));
    Call(Categories().Variants.Get<EnergyShieldEffectCategories>().Changed,
         {.OldValue = oldDurability, .NewValue = _durability});
    return oldDurability - _durability;
}

Json EnergyShieldEffect::Serialize() {
    return SerializeUtil::SetArgs(Effect::Serialize(), {{"d", _durability}});
}

void EnergyShieldCalculator::OnCalculate(CalculatorResultBase& result) {
    auto& request = CastTo<EnergyShieldCalculatorResult>(result);
    // A damage of 50 against shields of 30 and 40 drops to 0 and leaves the second shield at 20.
    for (const std::string& source : GetAllSourceNames()) {
        for (EnergyShieldEffect* shield : GetSourceEffects<EnergyShieldEffect>(source, false)) {
            request.Damage -= shield->AbsorbDamage(request.Damage);
            if (shield->Durability() == 0) shield->Destroy();
        }
    }
}

} // namespace Saltwake::Models
