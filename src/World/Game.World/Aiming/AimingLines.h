#pragma once

namespace Saltwake::World {

/// Lets the behaviour actions of enemies draw their aiming lines with `LaserTag`.
void LinkAimingLines();

} // namespace Saltwake::World
