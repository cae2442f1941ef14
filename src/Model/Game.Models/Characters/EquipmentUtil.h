#pragma once

#include "Model/Game.Models/Library.h"

#include <string_view>
#include <vector>

namespace Saltwake::Models {

class EquipItem;
class ICharacter;
struct EffectDescription;
struct EquipItemDescription;
struct ProjectileDescription;

/// What a character holds, and what that does on a hit.
namespace EquipmentUtil {

// Null when the character has no such slot, or the slot is empty.
/// With a `slotKey`, the item in that slot, which must exist.
EquipItem* FindWeapon(const ICharacter& model, std::string_view slotKey = {});
EquipItem* FindShield(const ICharacter& model);
EquipItem* FindMagic(const ICharacter& model);

/// The projectile of the weapon's first emitter.
ProjectileDescription& FindProjectileDescription(const EquipItem& rangeWeapon);

const std::vector<EffectDescription*>&
GetProjectileEffectDescriptions(IContext& context, const ProjectileDescription& description);
/// Those of the group `Auto`, which the weapon must have.
std::vector<EffectDescription*> GetWeaponEffectDescriptions(IContext& context,
                                                            const EquipItemDescription& description);

// The power of the first impulse effect over `div`; 0 when there is none.
float FindProjectileImpulsePower(IContext& context, const ProjectileDescription& description, float div = 1);
float FindWeaponImpulsePower(const EquipItem& weapon, float div = 1);

} // namespace EquipmentUtil

} // namespace Saltwake::Models
