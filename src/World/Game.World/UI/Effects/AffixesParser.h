#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "World/Game.World/Library.h"

#include <string>

namespace Saltwake::Models {
class EquipItem;
class InventoryItem;
struct EffectDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {
struct EffectViewDescription;
}

/// Fills the placeholders of an affix's text from the effect's game data: "{effect.key}" with a value of the
/// effect, "{req.key}" and "{req.n.key}" with a value of its cast requirement. Any other placeholder stays in
/// its braces for the next parser; a key that does not suit the effect gives "????".
namespace Saltwake::World::AffixesParser {

std::string ParseString(const EffectDescription& description, const EffectViewDescription& effectView,
                        const InventoryItem* item);
std::string GetFormatString(std::string_view formatString, const EffectDescription& description,
                            const InventoryItem* item);
/// One placeholder without its braces. Throws OutOfRangeError when it lacks the parts that it needs.
std::string GetTextFromValue(std::string_view value, const EffectDescription& description,
                             const InventoryItem* item);
std::string GetEffectText(std::string_view key, const EffectDescription& effectDescription,
                          const InventoryItem* item);
std::string GetRequirementText(std::string_view key, const IRequirement& requirement);
/// The amount when it is positive, else the damage per second of the weapon.
std::string GetDotAmount(const EffectDescription& effectDescription, const EquipItem* weapon, float amount);

} // namespace Saltwake::World::AffixesParser
