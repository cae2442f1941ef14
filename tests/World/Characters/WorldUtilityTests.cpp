#include "Engine/Render/SpriteRenderer.h"
#include "World/Game.World/Utils/FastPoissonDiskSampling.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "World/Game.World/Utils/SortingOrderUtil.h"
#include "tests/Support/LogCapture.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

using WorldUtility = WorldTest;

TEST_F(WorldUtility, ScatteredPointsKeepTheirDistanceAndFillTheArea) {
    const Bounds area{{-4, 1}, {6, 7}};
    const std::vector<Vector2> points = FastPoissonDiskSampling::Sampling(area.min, area.max, 1, 0);
    EXPECT_GT(points.size(), 25u);
    for (size_t index = 0; index < points.size(); ++index) {
        EXPECT_TRUE(area.Contains(points[index]));
        for (size_t other = 0; other < index; ++other)
            EXPECT_GT(glm::distance(points[index], points[other]), 1);
    }
}

TEST_F(WorldUtility, OrdersAddUpUnlessTheFirstOnesAreRemembered) {
    const auto effect = Spawn(R"({"SpriteRenderer": {"Order": 5}})");
    const auto& renderer = *effect->GetComponent<SpriteRenderer>();
    SortingOrderUtil::InitialOrdering initial;
    for (int time = 0; time < 2; ++time)
        SortingOrderUtil::SetOrder(*effect, SortingLayer::Npc, 10, true, false, &initial);
    EXPECT_EQ(renderer.SortingOrder(), -29985);
    EXPECT_EQ(renderer.GetSortingLayer(), SortingLayer::Default);

    SortingOrderUtil::SetOrder(*effect, SortingLayer::Npc, 10, false, true);
    EXPECT_EQ(renderer.SortingOrder(), -29975);
    EXPECT_EQ(renderer.GetSortingLayer(), SortingLayer::Npc);
}

TEST_F(WorldUtility, AnEffectsAssetsAreListedWithoutTheEmptyOnes) {
    StartPlayer(R"({"effects": {"zzz": {"type": "Stun", "calc": "Stun"}},
                    "^effects": {"zzz": {"status": "", "prefabs": ["A", "", "B"]}}})");
    const std::vector<std::string> addresses = GetResourcesUtil::GetEffectResources();
    ASSERT_GE(addresses.size(), 3u);
    EXPECT_THAT(std::vector(addresses.end() - 3, addresses.end()),
                testing::ElementsAre("A", "B", "VFX/ChangeHeroVFX"));
}

TEST_F(WorldUtility, ALedgeThatBelongsToNoGroundIsReported) {
    LogCapture log;
    Spawn(R"({"+Ledge": {"BoxCollider": {}, "CornerComponent": "Left"}})");
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Corner Error: Test/Ledge")));
}

} // namespace
} // namespace Saltwake::World
