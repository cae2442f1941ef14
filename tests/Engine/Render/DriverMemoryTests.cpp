#include "Engine/Platform/MappedPages.h"
#include "tests/Engine/Render/RenderTest.h"

namespace Saltwake::Engine {
namespace {

using DriverMemory = RenderTest;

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

} // namespace
} // namespace Saltwake::Engine
