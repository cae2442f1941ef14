#pragma once

#include <algorithm>
#include <cstddef>

namespace Saltwake {

/// Asks for the first few cache lines of an object without waiting for them. A walk over many objects
/// that lie apart waits on memory more than it works; asking for several of them before reading any
/// lets their loads overlap.
inline void Prefetch(const void* object, std::size_t size) {
    constexpr std::size_t Line = 64;
    constexpr std::size_t MostLines = 4;
    if (!object) return;
    const auto* bytes = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < std::min(size, Line * MostLines); offset += Line)
        __builtin_prefetch(bytes + offset);
}

} // namespace Saltwake
