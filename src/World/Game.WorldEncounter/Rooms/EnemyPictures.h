#pragma once

#include "Base/Math.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::WorldEncounter {

/// Keeps in memory the skins of the enemies that stand about the party's room, and lets go of those of the
/// enemies further off, which nothing draws until the party comes near them. Each time the party enters a
/// room, the skins about it are decoded again on worker threads while it walks in; one that is drawn
/// before that is read at once.
namespace EnemyPictures {

/// How far beyond the room an enemy still counts as near, in world units: more than the camera shows
/// through a door, and room to decode the skins while the party walks on.
inline constexpr float Reach = 24;

void KeepNear(const Bounds& room, const World::CharacterViews& enemies);

} // namespace EnemyPictures

} // namespace Saltwake::WorldEncounter
