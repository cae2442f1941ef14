#pragma once

#include "App/Bootstrap/Library.h"

namespace Saltwake::Bootstrap {

/// The handler of GlobalEvents::Restart. It throws away all that belongs to the player, signs in and loads
/// the player again, and returns to the start screen. A call while that is under way is ignored.
void Restart();

} // namespace Saltwake::Bootstrap
