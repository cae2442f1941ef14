#pragma once

#include "App/Bootstrap/Library.h"
#include "Runtime/Futures/Routine.h"

namespace Saltwake::Bootstrap {

/// Sets up what does not depend on the player, once for the whole run: the static services and the game data.
Routine StaticPart();

} // namespace Saltwake::Bootstrap
