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

/// Read-only data of the program's own, twice as large as the most that the kernel maps at once about a page
/// that is touched (a whole piece of the file's cache, up to 2 MiB): the page in its middle comes back only
/// when it is read itself, and not when another thread reads data beside the array.
constexpr std::size_t OwnBytes = 4u << 20;
alignas(65536) const char OwnPages[OwnBytes] = {1};
const volatile char* const OwnPage = OwnPages + OwnBytes / 2;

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

bool IsResident(const volatile char* address) {
    return (PageMapEntry(const_cast<const char*>(address)) & PagePresent) != 0;
}

TEST_F(DriverMemory, GivesBackThePagesOfTheProgramsOwnFilesAfterProgramsWereBuilt) {
    // The first program built, and the first release.
    Spawn(R"({"scale": 2, "SpriteRenderer": {"Sprite": "White", "Color": "#3080c0"}})");
    Step();
    EXPECT_EQ(*OwnPage, 0);
    ASSERT_TRUE(IsResident(OwnPage));
    // Another program, as a place that has loaded builds them: what its loading ran goes back as well.
    Spawn(R"({"SpriteRenderer": {"Sprite": "White", "Color": "#3080c0", "Material": "Materials/Additive"}})");
    EXPECT_THAT(Seen(0, 0), Shows("#60ffff"));
    const std::size_t compiled = MappedPages::ResidentFileBytes();
    Step();
    // The compiler's code went back, and so did the program's own page.
    EXPECT_LT(MappedPages::ResidentFileBytes() + (8u << 20), compiled);
    EXPECT_FALSE(IsResident(OwnPage));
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
    EXPECT_EQ(*OwnPage, 0);
    const std::size_t compiled = MappedPages::ResidentFileBytes();
    Step(CheckFrames);
    // Given back at a later frame, and not taken for what the frames run.
    EXPECT_LT(MappedPages::ResidentFileBytes() + (8u << 20), compiled);
    // No program was built, so the program's own pages, which the frames run, stayed.
    EXPECT_TRUE(IsResident(OwnPage));
    EXPECT_THAT(Seen(2, 0), Shows("#c08030"));
    EXPECT_THAT(Seen(0, 0), Shows("#3080c0"));
}

} // namespace
} // namespace Saltwake::Engine
