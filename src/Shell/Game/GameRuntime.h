#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Game::GameRuntime {

/// Readies the running application for game code: adds the loops and screen effects, and takes over the
/// stepping of physics and input, which a FrameDriver then does. Once per application.
///
/// When the application ends and its scenes are gone, the services are destroyed, the loops, global
/// subscriptions and running futures are let go, and the asset manager forgets everything.
void Start();

} // namespace Saltwake::Game::GameRuntime
