#pragma once

#include "App/Bootstrap/Library.h"
#include "Runtime/Futures/Routine.h"

namespace Saltwake::Bootstrap {

/// Ends at once without a version list, and otherwise when the list names this build. For any other build it
/// never ends: it sends the player to the store, again and again.
Routine NewVersionCheck();

} // namespace Saltwake::Bootstrap
