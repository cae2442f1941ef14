#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Adds the behaviours that animator controllers may attach to their states; docs/shell.md lists them.
void RegisterStateBehaviours();

} // namespace Saltwake::Game
