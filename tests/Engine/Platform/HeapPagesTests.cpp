#include "Engine/Platform/HeapPages.h"

#include <gtest/gtest.h>

namespace Saltwake::Engine {
namespace {

TEST(HeapPagesTest, StartsAgainOnlyWhereNobodyChoseAndTheSystemGivesLargePages) {
    struct Case {
        const char* Tunables;
        const char* Preload;
        std::string_view LargePages;
        bool StartsAgain;
    };
    const Case cases[] = {
        {nullptr, nullptr, "always [madvise] never\n", true},
        {nullptr, nullptr, "[always] madvise never\n", true},
        {nullptr, nullptr, "always madvise [never]\n", false},
        {nullptr, nullptr, "", false}, // no such file: a system without them
        // Set by whoever started it, the program started again among them: it goes on as it is.
        {"glibc.malloc.hugetlb=1", nullptr, "always [madvise] never\n", false},
        {"", nullptr, "always [madvise] never\n", false},
        {nullptr, "/usr/libexec/valgrind/vgpreload_core-amd64-linux.so", "always [madvise] never\n", false},
        {nullptr, "/usr/lib/libfaketime.so", "always [madvise] never\n", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeapPages::ShouldStartAgain(c.Tunables, c.Preload, c.LargePages), c.StartsAgain)
            << (c.Tunables ? c.Tunables : "(unset)") << " / " << (c.Preload ? c.Preload : "(unset)") << " / "
            << c.LargePages;
    }
}

} // namespace
} // namespace Saltwake::Engine
