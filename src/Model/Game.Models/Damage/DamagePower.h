#pragma once

#include "Model/Game.Models/Characters/EquipmentUtil.h"

namespace Saltwake::Models {

/// The damage of the first damage effect of a weapon or a projectile, by the weapon's grade and enchantment
/// and times `mult`; 0 when there is none. `amountAlt` chooses the effect's alternative amount.
namespace EquipmentUtil {

float CalcWeaponDamagePower(const EquipItem& weapon, bool amountAlt = false, float mult = 1);
float CalcProjectileDamagePower(const EquipItem& weapon, const ProjectileDescription& description,
                                bool amountAlt = false, float mult = 1);

// For an item that is not owned: at its initial grade, and not enchanted.
float CalcWeaponDamagePower(IContext& context, const EquipItemDescription& itemDescription,
                            bool amountAlt = false, float mult = 1);
float CalcProjectileDamagePower(IContext& context, const EquipItemDescription& itemDescription,
                                const ProjectileDescription& projDescription, bool amountAlt = false,
                                float mult = 1);

/// That of whatever the weapon hurts with: its blade, or `projectile`, or else its own projectile.
float CalcAttackDamagePower(const EquipItem& weapon, const ProjectileDescription* projectile, float mult);

} // namespace EquipmentUtil

} // namespace Saltwake::Models
