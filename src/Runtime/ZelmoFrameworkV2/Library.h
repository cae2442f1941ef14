#pragma once

namespace Saltwake::Futures {}

/// Frame loops, the objects that live on them, timers and the global event bus.
namespace Saltwake::Zelmo {
using namespace Futures;
}
