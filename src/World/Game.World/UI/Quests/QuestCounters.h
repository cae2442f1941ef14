#pragma once

#include "World/Game.World/Library.h"

#include <optional>

namespace Saltwake::Models {
class Association;
class InventoryItemPrice;
class Trigger;
} // namespace Saltwake::Models

/// The progress counters that the quest HUD and the notices show, "{0} / {1}".
namespace Saltwake::World::QuestCounters {

std::string Format(int current, int overall);

/// The counter of a kind that counts by itself: kills (held at the target), crafts, products, enchantments
/// and reputation (which may pass it). Empty for an enchantment without a target; nothing for the other
/// kinds.
std::optional<std::string> Of(const Association& association);

/// The item that an items quest asks for, the first among its price's leaves. Throws without one.
InventoryItemPrice& ItemPrice(const Trigger& trigger);
/// The amount that the price asks for; -1, for all of them, asks for one.
int RequiredItems(const InventoryItemPrice& price);
/// What the player holds of the item that an items quest asks for.
int HeldItems(const Trigger& trigger);

} // namespace Saltwake::World::QuestCounters
