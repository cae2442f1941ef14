#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// The hosts, the bindings and the common actions.
void RegisterStateMachineComponents();

} // namespace Saltwake::Game
