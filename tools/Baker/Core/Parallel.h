#pragma once

#include <cstddef>
#include <functional>

namespace Saltwake::Baker {

/// Calls `work` for each index below `count`, on as many cores as are idle. Calls may nest: all of
/// them together use one thread per core. When all have ended, throws what the lowest index threw.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace Saltwake::Baker
