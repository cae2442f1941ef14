#include "Engine/Platform/MappedPages.h"
#include "tests/Engine/Render/RenderTest.h"
#include "tests/Engine/Support/PageMap.h"

namespace Saltwake::Engine {
namespace {

using DriverMemory = RenderTest;

/// Read-only data of the program's own, as large as what the kernel maps at once about a page that is
/// touched, so that no other data brings it back.
alignas(65536) const char OwnPages[65536] = {1};

TEST_F(DriverMemory, GivesBackTheCompilersCodeAtTheEndOfAFrameThatBuiltAProgram) {
    Step();
    Spawn(
        R"({"scale": 2, "SpriteRenderer": {"Sprite": "White", "Color": "#3080c0", "Material": "Materials/Additive"}})");
    // Drawn outside a frame, which builds the program and compiles its draw state.
    EXPECT_THAT(Seen(0, 0), Shows("#3080c0"));
    const std::size_t compiled = MappedPages::ResidentFileBytes();
    Step();
    // The software driver reads in tens of megabytes of its compiler to compile.
    EXPECT_LT(MappedPages::ResidentFileBytes() + (8u << 20), compiled);
    // What comes back is what the next frames run, and they draw as before.
    Step(3);
    EXPECT_THAT(Seen(0, 0), Shows("#3080c0"));
}

TEST_F(DriverMemory, KeepsThePagesOfTheProgramsOwnFilesOnceItHasGivenBackWhatTheStartRead) {
    // The first program built, and the first release.
    Spawn(R"({"scale": 2, "SpriteRenderer": {"Sprite": "White", "Color": "#3080c0"}})");
    Step();
    EXPECT_EQ(*static_cast<const volatile char*>(OwnPages), 1);
    ASSERT_NE(PageMapEntry(OwnPages) & PagePresent, 0u);
    Spawn(R"({"SpriteRenderer": {"Sprite": "White", "Color": "#3080c0", "Material": "Materials/Additive"}})");
    EXPECT_THAT(Seen(0, 0), Shows("#60ffff"));
    const std::size_t compiled = MappedPages::ResidentFileBytes();
    Step();
    // The compiler's code went back, and the program's page stayed.
    EXPECT_LT(MappedPages::ResidentFileBytes() + (8u << 20), compiled);
    EXPECT_NE(PageMapEntry(OwnPages) & PagePresent, 0u);
}

} // namespace
} // namespace Saltwake::Engine
