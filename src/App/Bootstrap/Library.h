#pragma once

#include "App/Game.Start/Library.h"

/// Starts and restarts the game. It is the one library that knows all the others, and nothing calls into it
/// but `main`, the content checker, the tests and the fuzz targets.

namespace Saltwake::Bootstrap {

using namespace StartScene;

} // namespace Saltwake::Bootstrap
