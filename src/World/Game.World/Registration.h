#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// Makes the library's components known to templates. The game and the content checker call it after
/// `RegisterGameComponents`; it is safe to repeat.
void RegisterWorldComponents();

} // namespace Saltwake::World
