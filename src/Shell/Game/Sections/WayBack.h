#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Models {
class MapPoint;
} // namespace Saltwake::Models

/// Where a party goes out of an encounter: back to where it went in. The model's way back from an island's
/// own encounter is the ship, because it lets the party onto an island only from the ship; a party that
/// leaves such an encounter on its feet goes ashore again by the ship, as a voyage would land it, and comes
/// out at the encounter's exit.

namespace Saltwake::Game::WayBack {

/// The point that the party goes to out of the current encounter: the island whose encounter it is when the
/// party is alive and the island can be gone ashore on again, else the model's previous point.
MapPoint& Target();
/// Enters the target, by way of the ship for an island, and notes the encounter's exit for its level.
void Enter(MapPoint& target);
/// The object of a place's level at which a party that comes out of an encounter appears, or empty for a
/// party that comes from elsewhere. A note of `Enter` holds for one arrival.
std::string TakeExitPoint(const MapPoint& place);

} // namespace Saltwake::Game::WayBack
