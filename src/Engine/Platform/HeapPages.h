#pragma once

#include <string_view>

namespace Saltwake::Engine {

/// The C library's heap in large pages.
///
/// A frame walks the game's objects by pointers that lead all over the heap, and after the driver has
/// drawn a frame each of those loads misses the processor's table of pages as well as its data caches.
/// A large page stands for 512 small ones, so the same walk needs far fewer entries of that table. The C
/// library puts its heap in large pages only when its tunables ask for it as the process starts, so the
/// program starts itself again with that tunable set, before it has done anything else.
namespace HeapPages {

/// The tunable as the program sets it.
inline constexpr std::string_view Tunable = "glibc.malloc.hugetlb=1";

/// Whether to start again: not when whoever started the program set the C library's tunables (an empty
/// `GLIBC_TUNABLES` keeps the heap as it is), nor under valgrind, whose allocator is its own, nor when the
/// system gives large pages to no one. `tunables` and `preload` are the values of
/// `GLIBC_TUNABLES` and `LD_PRELOAD`, null where unset; `largePages` is the text of the system's
/// `transparent_hugepage/enabled`.
bool ShouldStartAgain(const char* tunables, const char* preload, std::string_view largePages);

/// Starts this program again with the same arguments and environment and the heap in large pages, if
/// `ShouldStartAgain` and no sanitizer has put its own allocator in. Returns only where the program goes on
/// as it is, also when starting again failed. Call it first thing in `main`.
void StartWithLargePages(char** argv);

} // namespace HeapPages

} // namespace Saltwake::Engine
