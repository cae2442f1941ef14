#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace Saltwake::Engine {

/// What the kernel's pagemap says of the page that holds `address`: whether it is resident (`PagePresent`),
/// swapped out (`PageSwapped`), or a page of a file (`PageOfFile`).
inline std::uint64_t PageMapEntry(const void* address) {
    static const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    std::uint64_t entry = 0;
    if (pagemap >= 0) {
        const auto at = reinterpret_cast<std::uintptr_t>(address) / pageBytes * sizeof entry;
        if (pread(pagemap, &entry, sizeof entry, static_cast<off_t>(at)) != sizeof entry) entry = 0;
        close(pagemap);
    }
    return entry;
}

inline constexpr std::uint64_t PagePresent = std::uint64_t{1} << 63;
inline constexpr std::uint64_t PageSwapped = std::uint64_t{1} << 62;
inline constexpr std::uint64_t PageOfFile = std::uint64_t{1} << 61;

} // namespace Saltwake::Engine
