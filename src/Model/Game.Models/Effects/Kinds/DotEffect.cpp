/*
 * Deals damage over time and lists the statuses that it shows. Apply fixes the damage of one
 * period once the status is inflicted, OnPeriods multiplies it by the periods passed, and Harm
 * sends the product through DotPipeline. DotCalculator keeps the distinct statuses between
 * questions and saves them by name.
 */
#include "Model/Game.Models/Effects/Kinds/DotEffect.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Damage/DamagePower.h"
#include "Model/Game.Models/Projectiles/ProjectileExtraData.h"

namespace Saltwake::Models {

// Falls back in steps: an amount of 1 or more is used as it is, a missing owner or weapon gives 1,
// and otherwise the weapon's power at Mult counts, with 1 in place of a result of 0 or less. A
// projectile found in the extra data goes into that power.
float InflictingEffectDescription::GetDamage(Effect& effect) const {
    if (Amount >= 1) return static_cast<float>(Amount);
    const EquipItem* weapon = effect.Owner() ? EquipmentUtil::FindWeapon(*effect.Owner()) : nullptr;
    if (!weapon) return 1;
    const auto* shot = effect.ExtraData().GetExtraValue<ProjectileExtraData>();
    const float damage =
        EquipmentUtil::CalcAttackDamagePower(*weapon, shot ? &shot->ProjectileDescription : nullptr, Mult);
    return damage > 0 ? damage : 1;
}

void HarmingEffect::Harm(EffectStatus status, float damage) {
    const auto& categories = Categories().Variants.Get<DotEffectCategories>();
    Call(categories.PreUsed);
    DotPipeline::Do(Owner(), Deref(Target()), status, Numbers::Truncate(damage));
    Call(categories.PostUsed);
}

void DotEffect::Apply() {
    PeriodicEffect::Apply();
    if (Inflict(GetDescription().Status)) _amount = GetDescription().GetDamage(*this);
}

// The product is taken before Harm truncates it: 2.5 over 3 periods gives 7.5 and so 7, not three
// times 2.
void DotEffect::OnPeriods(int64_t count) {
    Harm(GetDescription().Status, _amount * static_cast<float>(count));
}

Json DotEffect::Serialize() {
    return SerializeUtil::SetArgs(PeriodicEffect::Serialize(), {{"a", _amount}});
}

DotCalculator::DotCalculator(const RawNode& initNode, EffectCalculatorCategories& categories,
                             EffectCalculatorDescription& description, IContext& context)
    : EffectCalculator(initNode, categories, description, context) {
    for (const std::string& name : initNode.GetStringArray("s"))
        _statuses.push_back(ParseEnum<EffectStatus>(name, NameMatch::Exact));
}

void DotCalculator::OnCalculate(CalculatorResultBase& result) {
    if (NeedsToCalculate()) {
        _statuses.clear();
        ForEachEnabled<DotEffect>(AllSources, [&](const DotEffect& effect) {
            const EffectStatus status = effect.GetDescription().Status;
            if (!Contains(_statuses, status)) _statuses.push_back(status);
        });
    }
    // Hands out a pointer to the member, so the list has to be read while the calculator lives and
    // before the next rebuild clears it.
    CastTo<DotCalculatorResult>(result).Statuses = &_statuses;
}

Json DotCalculator::Serialize() {
    Json state = EffectCalculator::Serialize();
    std::vector<std::string> names;
    for (const EffectStatus status : _statuses) names.push_back(EnumName(status));
    if (!names.empty()) SerializeUtil::SetArg(state, "s", SerializeUtil::List(names));
    return state;
}

} // namespace Saltwake::Models
