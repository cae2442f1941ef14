#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The widgets that every window shows items, rewards, prices, heroes and enemies with.
void RegisterSharedWidgets();

} // namespace Saltwake::World
