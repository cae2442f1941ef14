/*
 * Covers the world's small helpers: scattering points, sorting orders, listing the assets to load,
 * converting directions and reporting misplaced ledges. Most need no hero or running level; they
 * call a static function and compare its result, and those on assets first patch the player's
 * data. The cases lean towards the edges, such as NaN, reversed corners, empty addresses,
 * duplicates and the direction None.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "World/Game.World/Utils/FastPoissonDiskSampling.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "World/Game.World/Utils/SortingOrderUtil.h"
#include "tests/Support/LogCapture.h"
#include "tests/World/Support/WorldTest.h"

#include <limits>

namespace Saltwake::World {
namespace {

using WorldUtility = WorldTest;

TEST_F(WorldUtility, ScatteredPointsKeepTheirDistanceAndFillTheArea) {
    const Bounds area{{-4, 1}, {6, 7}};
    const std::vector<Vector2> points = FastPoissonDiskSampling::Sampling(area.min, area.max, 1, 0);
    // Keeping a distance is easy with few points, so their number is checked too. The area is 10
    // by 6, and more than 25 points leave each under 2.4 square units on average.
    EXPECT_GT(points.size(), 25u);
    for (size_t index = 0; index < points.size(); ++index) {
        EXPECT_TRUE(area.Contains(points[index]));
        for (size_t other = 0; other < index; ++other)
            EXPECT_GT(glm::distance(points[index], points[other]), 1);
    }
}

TEST_F(WorldUtility, ScatteringRefusesADistanceThatIsNotPositiveAndCornersTheWrongWayRound) {
    // NaN needs its own case because comparisons with it are false, so a check for "less than or
    // equal to zero" alone would let it through.
    for (const float distance : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(FastPoissonDiskSampling::Sampling({0, 0}, {4, 4}, distance), ArgumentError) << distance;
    EXPECT_THROW(FastPoissonDiskSampling::Sampling({4, 0}, {0, 4}, 1), ArgumentError);
    EXPECT_EQ(FastPoissonDiskSampling::Sampling({0, 0}, {0.5f, 0.5f}, 1).size(), 1u) << "room for one alone";
}

TEST_F(WorldUtility, OrdersAddUpUnlessTheFirstOnesAreRemembered) {
    const auto effect = Spawn(R"({"SpriteRenderer": {"Order": 5}})");
    const auto& renderer = *effect->GetComponent<SpriteRenderer>();
    SortingOrderUtil::InitialOrdering initial;
    // The second pass starts again from the order remembered in the record, so 10 is added to the
    // renderer's 5 once: -30000 + 5 + 10 = -29985.
    for (int time = 0; time < 2; ++time)
        SortingOrderUtil::SetOrder(*effect, SortingLayer::Npc, 10, true, false, &initial);
    EXPECT_EQ(renderer.SortingOrder(), -29985);
    EXPECT_EQ(renderer.GetSortingLayer(), SortingLayer::Default);

    // Without the record the call adds to the order it finds: -29985 + 10 = -29975. With these
    // flags the layer changes as well.
    SortingOrderUtil::SetOrder(*effect, SortingLayer::Npc, 10, false, true);
    EXPECT_EQ(renderer.SortingOrder(), -29975);
    EXPECT_EQ(renderer.GetSortingLayer(), SortingLayer::Npc);
}

TEST_F(WorldUtility, AnEffectsAssetsAreListedWithoutTheEmptyOnes) {
    StartPlayer(R"({"effects": {"zzz": {"type": "Stun", "calc": "Stun"}},
                    "^effects": {"zzz": {"status": "", "prefabs": ["A", "", "B"]}}})");
    const std::vector<std::string> addresses = GetResourcesUtil::GetEffectResources();
    // Asserted first, because stepping back three from the end of a shorter vector is undefined.
    // Comparing the tail leaves the effects listed before it out of the test.
    ASSERT_GE(addresses.size(), 3u);
    EXPECT_THAT(std::vector(addresses.end() - 3, addresses.end()),
                testing::ElementsAre("A", "B", "VFX/ChangeHeroVFX"));
}

TEST_F(WorldUtility, ItemsGiveTheirSoundsAndALevelEachAddressOnce) {
    StartPlayer(R"({"^items": {"healthPotion": {"audioClip": "T/Gulp"}, "wood": {"audioClip": "T/Knock"},
                               "cutlass1": {"audioClip": "T/Swish", "wearSfx": "T/Clank"}}})");
    const std::vector<std::string> sounds = GetResourcesUtil::GetItemsSfxResources();
    // Gives the index of a sound, or the size of the list when it is missing. If Swish were
    // missing, the comparison with Clank below would fail, since no index equals the size plus
    // one.
    const auto at = [&](std::string_view sound) { return std::ranges::find(sounds, sound) - sounds.begin(); };
    EXPECT_LT(at("T/Gulp"), std::ssize(sounds));
    EXPECT_EQ(at("T/Swish") + 1, at("T/Clank")) << "an equip item is a use item as well";
    EXPECT_EQ(at("T/Knock"), std::ssize(sounds)) << "wood is neither";

    // Each call adds another barrel instance, so the two objects are different models that share
    // their addresses.
    const auto barrel = [&] {
        return &PathUtil::GetModel<DestructibleObjectInstanceCollection>(GetPlayer(), "destructibles.barrel")
                    .AddChild();
    };
    const std::array objects{barrel(), barrel()};
    EXPECT_THAT(
        GetResourcesUtil::GetDestructibleResources(objects),
        testing::ElementsAre("Props/Breakables/Barrel", "SFX/sfx_breakable_crush", "SFX/sfx_breakable_hit"));
    Enemy& deckhand = GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies)["deckhand"].AddChild();
    const std::array enemies{&deckhand, &deckhand};
    EXPECT_EQ(GetResourcesUtil::GetEnemyResources(enemies),
              std::vector<std::string>{"Characters/Enemies/Dummy"});
}

TEST_F(WorldUtility, DirectionsTurnIntoVectorsAndBack) {
    using namespace DirectionUtil;
    using enum HorizontalDirection;
    // A horizontal part of zero counts as Left, and the vertical part plays no role. None likewise
    // becomes the left vector and the left raycast side, but Inverse leaves it as None.
    EXPECT_EQ(ToHorizontalDirection({0, 5}), Left);
    EXPECT_EQ(ToHorizontalDirection({0.1f, -5}), Right);
    EXPECT_EQ(ToV2(None), Vector2(-1, 0));
    EXPECT_EQ(ToV2(Right), Vector2(1, 0));
    // A vector counts as horizontal when its x is not zero and has the sign asked for. NaN counts
    // as not horizontal, even when either sign will do.
    const struct {
        Vector2 vector;
        AxisDeflection deflection;
        bool horizontal;
    } cases[] = {{{0, 1}, AxisDeflection::Any, false},
                 {{-0.5f, 0}, AxisDeflection::Negative, true},
                 {{0.5f, 0}, AxisDeflection::Negative, false},
                 {{0.5f, 0}, AxisDeflection::Positive, true},
                 {{std::numeric_limits<float>::quiet_NaN(), 0}, AxisDeflection::Any, false}};
    for (const auto& c : cases) EXPECT_EQ(IsHorizontal(c.vector, c.deflection), c.horizontal) << c.vector.x;
    EXPECT_TRUE(IsVertical({0, -1}, AxisDeflection::Negative));
    EXPECT_EQ(ToAxisDeflection(None), AxisDeflection::Positive);
    EXPECT_EQ(ToAxisDeflection(RaycastSide::Up), AxisDeflection::Negative);
    EXPECT_EQ(ToRaycastSide(None), RaycastSide::Left);
    EXPECT_EQ(Inverse(None), None);
    EXPECT_EQ(Inverse(Left), Right);
    EXPECT_EQ(Inverse(AxisDeflection::Negative), AxisDeflection::Positive);
}

TEST_F(WorldUtility, ALedgeThatBelongsToNoGroundIsReported) {
    LogCapture log;
    // The ledge has a corner but no ground above it in the tree, and the error must name its path.
    Spawn(R"({"+Ledge": {"BoxCollider": {}, "CornerComponent": "Left"}})");
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Corner Error: Test/Ledge")));
}

} // namespace
} // namespace Saltwake::World
