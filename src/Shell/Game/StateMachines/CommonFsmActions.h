#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Adds the actions that every graph may use; docs/shell.md lists them. Safe to repeat.
void RegisterCommonFsmActions();

} // namespace Saltwake::Game
