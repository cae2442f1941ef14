#include "Engine/Platform/MappedPages.h"
#include "tests/Engine/Render/RenderTest.h"
#include "tests/Engine/Support/EnvironmentVariable.h"
#include "tests/Engine/Support/PageMap.h"

namespace Saltwake::Engine {
namespace {

using DriverMemory = RenderTest;

/// Set before the context is made: with the driver's cache of compiled draw states empty, as on a first run,
/// every new draw state is compiled.
struct WithoutDriverCache {
    EnvironmentVariable Cache{"MESA_SHADER_CACHE_DISABLE", "true"};
};

class DriverMemoryFirstRun : WithoutDriverCache, public RenderTest {};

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

/// Frames enough for the resident size to be read again when no program was built.
constexpr int CheckFrames = 17;

bool IsResident(const void* address) {
    return (PageMapEntry(address) & PagePresent) != 0;
}

TEST_F(DriverMemory, GivesBackThePagesOfTheProgramsOwnFilesAfterProgramsWereBuilt) {
    // The first program built, and the first release.
    Spawn(R"({"scale": 2, "SpriteRenderer": {"Sprite": "White", "Color": "#3080c0"}})");
    Step();
    EXPECT_EQ(*static_cast<const volatile char*>(OwnPages), 1);
    ASSERT_TRUE(IsResident(OwnPages));
    // Another program, as a place that has loaded builds them: what its loading ran goes back as well.
    Spawn(R"({"SpriteRenderer": {"Sprite": "White", "Color": "#3080c0", "Material": "Materials/Additive"}})");
    EXPECT_THAT(Seen(0, 0), Shows("#60ffff"));
    const std::size_t compiled = MappedPages::ResidentFileBytes();
    Step();
    EXPECT_LT(MappedPages::ResidentFileBytes() + (8u << 20), compiled);
    Step(3);
    EXPECT_THAT(Seen(0, 0), Shows("#60ffff"));
}

TEST_F(DriverMemoryFirstRun, GivesBackTheCompilerThatADrawStateReadInJustAfterARelease) {
    // Not a power of two on either side, which the driver compiles a draw state of its own for.
    Write("Odd.png", Bitmap(48, 40, Pixel::From(Color::White())).EncodePng());
    Spawn(R"({"scale": 2, "SpriteRenderer": {"Sprite": "White", "Color": "#3080c0"}})");
    Step();
    // The frame after the release draws the same program with a picture of another kind: no program is
    // built, but the driver reads its compiler in again.
    Spawn(R"({"position": [2, 0], "SpriteRenderer": {"Sprite": "Odd", "Color": "#c08030"}})");
    Step();
    EXPECT_EQ(*static_cast<const volatile char*>(OwnPages), 1);
    const std::size_t compiled = MappedPages::ResidentFileBytes();
    Step(CheckFrames);
    // Given back at a later frame, and not taken for what the frames run.
    EXPECT_LT(MappedPages::ResidentFileBytes() + (8u << 20), compiled);
    // No program was built, so the program's own pages, which the frames run, stayed.
    EXPECT_TRUE(IsResident(OwnPages));
    EXPECT_THAT(Seen(2, 0), Shows("#c08030"));
    EXPECT_THAT(Seen(0, 0), Shows("#3080c0"));
}

} // namespace
} // namespace Saltwake::Engine
