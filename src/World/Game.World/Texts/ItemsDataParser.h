#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class EquipItem;
struct EffectDescription;
struct EquipItemDescription;
} // namespace Saltwake::Models

/// Fills the placeholders "{effects.key(format)}" of an equipment's text with the damage that the effect does
/// with that equipment. With a null `item`, the numbers are those of a new one. Failures reach the caller.
namespace Saltwake::World::ItemsDataParser {

std::string Parse(std::string_view rawString, const EquipItemDescription& description, const EquipItem* item);

/// One placeholder, without its braces; empty when it has no value.
std::string GetValueFromText(std::string_view rawPath, const EquipItemDescription& description,
                             const EquipItem* item);
/// Only effects of the types `Damage` and `DOTMarker` have a value.
std::optional<std::string> GetEffectValue(std::string_view path, const EquipItemDescription& description,
                                          const EquipItem* item);
std::string GetDamageAmount(const EffectDescription& effectDescription,
                            const EquipItemDescription& description, const EquipItem* item);
std::string GetDotAmount(const EffectDescription& effectDescription, const EquipItemDescription& description,
                         const EquipItem* item);

} // namespace Saltwake::World::ItemsDataParser
