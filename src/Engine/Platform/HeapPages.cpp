#include "Engine/Platform/HeapPages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace Saltwake::Engine::HeapPages {
namespace {

constexpr bool UnderSanitizer =
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

std::string ReadSystemFile(const char* path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

bool ShouldStartAgain(const char* tunables, const char* preload, std::string_view largePages) {
    if (tunables) return false;
    // Valgrind's tools put their own allocator in, and a program started again leaves their watch.
    if (preload && std::string_view(preload).find("vgpreload") != std::string_view::npos) return false;
    // "always [madvise] never": the word in brackets is the system's choice; the C library asks by madvise.
    return largePages.find("[always]") != std::string_view::npos ||
           largePages.find("[madvise]") != std::string_view::npos;
}

void StartWithLargePages(char** argv) {
#if defined(__GLIBC__) && defined(__linux__)
    if (UnderSanitizer || !argv || !argv[0]) return;
    if (!ShouldStartAgain(std::getenv("GLIBC_TUNABLES"), std::getenv("LD_PRELOAD"),
                          ReadSystemFile("/sys/kernel/mm/transparent_hugepage/enabled")))
        return;
    // Set before the exec, so that the program started again finds it and goes on.
    if (setenv("GLIBC_TUNABLES", std::string(Tunable).c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // The exec failed: go on with the heap as it is, and say so to no one, for nothing is lost.
    unsetenv("GLIBC_TUNABLES");
#else
    (void)argv;
#endif
}

} // namespace Saltwake::Engine::HeapPages
