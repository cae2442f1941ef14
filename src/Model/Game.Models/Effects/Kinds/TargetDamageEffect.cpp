#include "Model/Game.Models/Effects/Kinds/TargetDamageEffect.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Damage/DamagePower.h"
#include "Model/Game.Models/Items/EquipItem.h"

namespace Saltwake::Models {

void TargetDamageEffectDescription::Initialize() {
    PointsEffectDescription::Initialize();
    AltDamageRequirement = RequirementFactory::Create(Node().GetNode(AltReq), GetContext());
}

float TargetDamageEffect::CalculateDamage(const TargetDamageEffectDescription& description, int grade,
                                          int enchantment, bool amountAlt, float mult) {
    const int amount = amountAlt ? description.AmountAlt : description.Amount;
    return GetUpgradedAmount(static_cast<float>(amount), grade, enchantment) * mult;
}

void TargetDamageEffect::Apply() {
    Effect::Apply();
    DamagePipeline::Do(Deref(Owner()), Deref(Target()), GetDescription().DamageType, GetHitDamage());
    Join(Target());
}

int TargetDamageEffect::GetHitDamage() {
    if (GetDescription().DamageType == DamageType::Clean) return GetDescription().Amount;
    const float damage = GetDescription().Mult > 0 ? GetWeaponShare() : GetOwnDamage();
    return Numbers::Truncate(IsReflected() ? damage + damage : damage);
}

float TargetDamageEffect::GetWeaponShare() const {
    const EquipItem* weapon = EquipmentUtil::FindWeapon(Deref(Owner()));
    return weapon ? EquipmentUtil::CalcAttackDamagePower(*weapon, nullptr, GetDescription().Mult) : 0;
}

float TargetDamageEffect::GetOwnDamage() {
    const EquipItem* weapon = EquipmentUtil::FindWeapon(Deref(Owner()));
    IRequirement& alternative = *GetDescription().AltDamageRequirement;
    const bool isAlternative = !alternative.Type().empty() && alternative.Check(HandlerArgs());
    const float damage = CalculateDamage(GetDescription(), weapon ? weapon->Grade() : 0,
                                         weapon ? weapon->Enchantment() : 0, isAlternative, 1);

    const auto* swing = ExtraData().GetExtraValue<TargetDamageEffectExtraData>();
    return swing ? damage + static_cast<float>(Numbers::Truncate(damage * swing->Mod)) : damage;
}

} // namespace Saltwake::Models
