/*
 * Declares the one call that registers this module's scene component.
 */
#pragma once

namespace Saltwake::WorldDungeon {

void RegisterDungeonComponents();

} // namespace Saltwake::WorldDungeon
