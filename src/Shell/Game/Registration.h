#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Makes this library's components, state behaviours and state-machine actions known to content. The game
/// and the content checker call it once their application runs. Safe to repeat.
void RegisterGameComponents();

} // namespace Saltwake::Game
