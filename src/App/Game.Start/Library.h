#pragma once

#include "Shell/Game/Library.h"

/// The first section of the game.

namespace Saltwake::StartScene {

using namespace Game;

} // namespace Saltwake::StartScene
