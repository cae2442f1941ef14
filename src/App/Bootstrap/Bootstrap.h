#pragma once

#include "App/Bootstrap/Library.h"
#include "Base/Math.h"

namespace Saltwake::Bootstrap {

/// The program's entry, once the engine runs: opens the scene "Start" and sets the start-up going. All the
/// rest happens in the frames that follow.
void Launch();

/// A phone draws at three quarters of its screen's size.
Vector2Int PhoneResolution(Vector2Int screen);

} // namespace Saltwake::Bootstrap
