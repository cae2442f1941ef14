#pragma once

#include "Model/Game.Models/Effects/EffectType.h"
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"

namespace Saltwake::Models {
class Effect;
struct EffectDescription;
struct EquipItemDescription;
} // namespace Saltwake::Models

/// How the windows pick, group and order effects.
namespace Saltwake::World::EffectsViewUtil {

/// The two weightiest effects of an item and of its projectile, for the item's header; there may be fewer.
std::vector<EffectDescription*> GetEffectDescriptions(const EquipItemDescription& itemDescription);

/// Throws OutOfRangeError for a type that belongs to no category of consumables.
ByEffectTypes GetByEffectType(EffectType effectType);

/// The party's permanent effects come first, then the hero's own, then boons and last afflictions. Throws for
/// a passing effect that is never listed.
int GetEffectOrder(const Effect& effect);

} // namespace Saltwake::World::EffectsViewUtil
