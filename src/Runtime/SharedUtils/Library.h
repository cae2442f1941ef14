#pragma once

namespace Saltwake::Futures {}

/// The service locator and the worker threads.
namespace Saltwake::SharedUtils {
using namespace Futures;
}
