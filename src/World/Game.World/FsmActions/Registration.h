#pragma once

namespace Saltwake::World {

/// Adds the world's behaviour actions to the `FsmFactory`, once in the process, with the components of the
/// world.
void RegisterWorldFsmActions();

} // namespace Saltwake::World
