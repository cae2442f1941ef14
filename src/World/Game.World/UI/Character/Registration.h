#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The hero screen and its panels.
void RegisterCharacterWindows();

/// Opens the hero screen on the current canvas, hiding the window below.
bool OpenCharacterWindow();
/// Opens the archive of comics the same way.
bool OpenComicsWindow();

} // namespace Saltwake::World
