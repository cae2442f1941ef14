#pragma once

#include "App/Bootstrap/Library.h"
#include "Runtime/Futures/Routine.h"

namespace Saltwake::Bootstrap {

/// Reads or makes this device's key and, where there is an account server, signs in until that succeeds. It
/// leaves the account's keys in GlobalState.
Routine AuthPart();

} // namespace Saltwake::Bootstrap
