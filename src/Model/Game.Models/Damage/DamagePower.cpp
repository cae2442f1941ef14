/*
 * Works out how much damage a weapon or projectile is good for, without harming anyone. The public
 * functions differ in where the effect descriptions, grade and enchantment come from, and all of
 * them end in one shared helper that searches the list for a damage effect. An owned item brings
 * its current grade and enchantment, while a bare description brings its initial grade and an
 * enchantment of 0. `CalcAttackDamagePower` sits on top and decides whether the blade or a
 * projectile is measured.
 */
#include "Model/Game.Models/Damage/DamagePower.h"

#include "Model/Game.Models/Effects/Kinds/TargetDamageEffect.h"
#include "Model/Game.Models/Items/EquipItem.h"

namespace Saltwake::Models {

namespace {

// The order of `effects` matters: the search ends at the first `Damage` entry, so a second damage
// effect adds nothing to the result.
float CalcDamagePower(const std::vector<EffectDescription*>& effects, int grade, int enchantment,
                      bool amountAlt, float mult) {
    for (EffectDescription* effect : effects) {
        if (effect->Type != EffectType::Damage) continue;
        return TargetDamageEffect::CalculateDamage(CastTo<TargetDamageEffectDescription>(*effect), grade,
                                                   enchantment, amountAlt, mult);
    }
    return 0;
}

} // namespace

float EquipmentUtil::CalcWeaponDamagePower(const EquipItem& weapon, bool amountAlt, float mult) {
    // A weapon with no `Auto` effects counts as harmless, and its descriptions are not looked up.
    if (!weapon.HasEffects(EffectGroupType::Auto)) return 0;
    return CalcDamagePower(GetWeaponEffectDescriptions(weapon.GetContext(), weapon.Description()),
                           weapon.Grade(), weapon.Enchantment(), amountAlt, mult);
}

float EquipmentUtil::CalcProjectileDamagePower(const EquipItem& weapon,
                                               const ProjectileDescription& description, bool amountAlt,
                                               float mult) {
    return CalcDamagePower(GetProjectileEffectDescriptions(weapon.GetContext(), description), weapon.Grade(),
                           weapon.Enchantment(), amountAlt, mult);
}

float EquipmentUtil::CalcWeaponDamagePower(IContext& context, const EquipItemDescription& itemDescription,
                                           bool amountAlt, float mult) {
    return CalcDamagePower(GetWeaponEffectDescriptions(context, itemDescription), itemDescription.InitGrade,
                           0, amountAlt, mult);
}

float EquipmentUtil::CalcProjectileDamagePower(IContext& context, const EquipItemDescription& itemDescription,
                                               const ProjectileDescription& projDescription, bool amountAlt,
                                               float mult) {
    return CalcDamagePower(GetProjectileEffectDescriptions(context, projDescription),
                           itemDescription.InitGrade, 0, amountAlt, mult);
}

float EquipmentUtil::CalcAttackDamagePower(const EquipItem& weapon, const ProjectileDescription* projectile,
                                           float mult) {
    // Without an emitter the blade is measured, and a `projectile` that was passed is ignored.
    if (!weapon.HasEmitter()) return CalcWeaponDamagePower(weapon, false, mult);
    return CalcProjectileDamagePower(weapon, projectile ? *projectile : FindProjectileDescription(weapon),
                                     false, mult);
}

} // namespace Saltwake::Models
