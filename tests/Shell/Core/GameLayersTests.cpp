/*
 * Checks that a layer's mask is the single bit of its number and that exact layer names parse to
 * those numbers.
 */
#include "Shell/Game/Common/GameLayers.h"

#include <gtest/gtest.h>

namespace Saltwake::Game {
namespace {

TEST(GameLayers, FillTheEngineLayersFromTheTopAndMasksOnlyEverLoseBits) {
    EXPECT_EQ(LayerUtil::GetLayerMask(GameLayers::Player), 0x8000'0000u);
    EXPECT_EQ(LayerUtil::GetLayerMask(GameLayers::RenderSunMask), 1u << 19);
    EXPECT_EQ(LayerUtil::GetLayerMask(std::vector<GameLayers>{}), 0u);

    const uint32_t ground = LayerUtil::GetLayerMask(GameLayers::Ground);
    const uint32_t solid = LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform});
    EXPECT_EQ(LayerUtil::XORLayerMask(solid, {GameLayers::Platform}), ground);
    // Water is not in the mask, so a plain exclusive-or would set its bit; here the mask must stay
    // as it was.
    EXPECT_EQ(LayerUtil::XORLayerMask(solid, {GameLayers::Water}), solid);
    EXPECT_EQ(LayerUtil::XORLayerMask(solid, {}), solid);

    EXPECT_EQ(LayerUtil::ParseLayer("Ground"), 27);
    EXPECT_EQ(LayerUtil::ParseLayer("RenderSunMask"), 19);
    // Wrong case, digits, an empty name and an unknown one are all refused.
    for (const char* name : {"ground", "4", "", "Sky"}) {
        EXPECT_THROW(LayerUtil::ParseLayer(name), ArgumentError) << name;
    }
}

} // namespace
} // namespace Saltwake::Game
