/*
 * Draws three stretches of the level offscreen with enemies standing on them, and checks in the
 * picture of the hill that the ground is darker than the sky.
 */
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

struct ProvingLevel : WorldTest {
    ProvingLevel() : WorldTest(DisplayMode::Offscreen) {}
};

TEST_F(ProvingLevel, TheGroundIsDrawnWhereEnemiesStand) {
    StartLevel();
    for (const float x : {16.f, 26.f, 42.f, 52.f, 70.f, 85.f}) SpawnEnemy("deckhand", {x, 5, 0});
    SpawnEnemy("deckhand", {30, 2, 0}).Model().Kill(false);
    StepSeconds(1.5f);

    const Bitmap hill = Screenshot("World/Hill", {23, 2.5f});
    // Rows count from the bottom, so 100 lies in the rock and 340 in the sky.
    const auto brightness = [&](int y) { return hill.At(640, y).r + hill.At(640, y).g + hill.At(640, y).b; };
    EXPECT_LT(brightness(100), brightness(340)) << "dark rock below the evening sky";
    Screenshot("World/Middle", {55, 3.5f}, 9);
    Screenshot("World/East", {85, 3.5f}, 9.5f);
}

} // namespace
} // namespace Saltwake::World
