#pragma once

#include "App/Bootstrap/Library.h"
#include "Runtime/Futures/Routine.h"

namespace Saltwake::Bootstrap {

/// Sets up what does not depend on the player, once for the whole run: the static services and the game data.
Routine StaticPart();
/// Readies the view descriptions, the model's factories and the game formulas of GlobalState's game data.
void PrepareGameData();

} // namespace Saltwake::Bootstrap
