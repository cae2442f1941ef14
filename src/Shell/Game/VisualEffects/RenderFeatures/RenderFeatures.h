#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Adds the game's full-screen effects to the renderer, for the life of the application. Each is a screen
/// pass that asks for a turn, and holds textures, only while it has something to show.
void InstallRenderFeatures();

} // namespace Saltwake::Game
