#pragma once

#include "Model/Game.Models/Effects/EffectType.h"
#include "World/Game.World/Library.h"

#include <string>
#include <utility>
#include <vector>

namespace Saltwake::Models {
class EquipItem;
struct EffectDescription;
struct EquipItemDescription;
} // namespace Saltwake::Models

/// The main stats of equipment as a name and an amount, scaled by the item's grade and enchantment.
namespace Saltwake::World::EffectsSimpleParser {

/// Whether the type is one of the seven stats that have a name: stamina, mana per hit, damage, critical
/// damage and chance, resistance and maximum health.
bool HasStat(EffectType type);

/// The item's main effects that have a stat line, in the order of its header. Healing and stamina may weigh
/// among the main effects, but have no stat to show.
std::vector<EffectDescription*> StatEffects(const EquipItemDescription& itemDescription);

/// The stat's name and its rounded amount. Without an item, the amount of a new one. Throws OutOfRangeError
/// for an effect that is not a stat.
std::pair<std::string, std::string> ParseEffect(const EffectDescription& description, const EquipItem* item,
                                                const EquipItemDescription& itemDesc);

/// At the item's grade and enchantment, or else at the description's initial grade and no enchantment.
float GetNewAmount(float baseAmount, const EquipItem* item, const EquipItemDescription& itemDesc);

/// The description's own amount. Throws OutOfRangeError for an effect that is not a stat.
int GetBaseAmount(const EffectDescription& description);

} // namespace Saltwake::World::EffectsSimpleParser
