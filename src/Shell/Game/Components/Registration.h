#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// The general-purpose components, those of cameras and animators, and the state behaviours.
void RegisterSceneComponents();

} // namespace Saltwake::Game
