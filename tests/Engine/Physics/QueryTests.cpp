/*
 * Places colliders and checks what rays, points, circles and boxes meet, at what distance and in
 * what order. Queries have to reflect moves, scaling, resizing, layer changes and switching on or
 * off made just before them, without a frame in between. Several tests therefore change one
 * collider step by step, and each expectation depends on all the changes before it. Others put
 * shapes a hair apart, or let their bounds overlap where the shapes do not, to tell an exact test
 * from a rough one.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Shape.h"
#include "tests/Engine/Support/EngineTest.h"

#include <cmath>

namespace Saltwake::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 Right{1, 0};
constexpr Vector2 Down{0, -1};

struct Queries : EngineTest {
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders) names.push_back(collider->GetSceneObject().Name());
        return names;
    }

    // A miss becomes -1, which no hit can have as its distance, so hits and misses fit into one
    // table.
    static float DistanceOf(std::optional<RayHit> hit) { return hit ? hit->Distance : -1; }
};

TEST_F(Queries, RaysMeetEveryShapeAtItsExactEdge) {
    // In world space the box covers 98 to 102 by 49 to 51. The circle's radius grows with the
    // larger scale, to 2, and the cup is a U whose hollow has its floor at y = 1.
    Spawn(R"({"+Box": {"position": [100, 50], "BoxCollider": [4, 2]},
              "+Ball": {"position": [0, 20], "scale": [2, 1], "CircleCollider": 1},
              "+Cup": {"PolygonCollider": [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]]}})");
    const struct {
        const char* what;
        Vector2 origin;
        Vector2 direction;
        float length;
        float distance;
    } cases[] = {
        {"from above, unnormalised", {100, 53}, {0, -7}, 5, 2},
        {"too short", {100, 53}, Down, 1.999f, -1},
        {"infinite", {100, 5051}, Down, Math::Infinity, 5000},
        {"just past the corner", {102.001f, 53}, Down, 5, -1},
        {"from inside", {100, 50}, Right, 5, 0},
        {"from the surface, leaving", {100, 51}, {0, 1}, 5, 0},
        {"no length, inside", {100, 50}, Right, 0, 0},
        {"no length, outside", {97.95f, 50}, Right, 0, -1},
        {"no direction", {97.95f, 50}, {0, 0}, 5, -1},
        {"not a number", {std::nanf(""), 0}, Right, 5, -1},
        {"scaled circle", {0, 25}, Down, 9, 3},
        {"inside the circle", {1, 20}, Down, 9, 0},
        {"into the hollow", {1.5f, 5}, Down, 9, 4},
        {"out of the hollow", {1.5f, 2}, Right, 9, 0.5f},
    };
    for (const auto& [what, origin, direction, length, distance] : cases) {
        EXPECT_NEAR(DistanceOf(Physics::Raycast(origin, direction, length)), distance, 1e-5f) << what;
    }

    const RayHit hit = Physics::Raycast({101, 53}, Down, 8).value();
    EXPECT_EQ(hit.Point, Vector2(101, 51));
    EXPECT_EQ(hit.Normal, Vector2(0, 1));
    // The distance of 2 over the ray's length of 8.
    EXPECT_EQ(hit.Fraction, 0.25f);
    EXPECT_EQ(hit.Collider->WorldBounds(), (Bounds{{98, 49}, {102, 51}}));
}

TEST_F(Queries, ABufferKeepsTheNearestHitsInOrder) {
    for (const int x : {17, 1, 19, 3, 5})
        Spawn(fmt::format(R"({{"position": [{}, 0], "BoxCollider": 1}})", x));
    // Spawned out of order, the boxes lie at distances 0, 1.5, 3.5, 15.5 and 17.5. With room for
    // three, the two farthest must give way, whenever they are found.
    std::array<RayHit, 3> buffer;
    std::vector<float> distances;
    for (const RayHit& hit : Physics::RaycastAll({1, 0}, Right, 20, {}, buffer))
        distances.push_back(hit.Distance);
    EXPECT_THAT(distances, ElementsAre(0, 1.5f, 3.5f));

    const std::vector<RayHit> all = Physics::RaycastAll({1, 0}, Right, 20);
    EXPECT_EQ(all.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, &RayHit::Distance));
}

TEST_F(Queries, SeeEveryChangeInTheSameFrame) {
    const Ref<SceneObject> hero =
        Spawn(R"({"+Sword": {"position": [1, 0], "BoxCollider": {"Offset": [1, 0]}}})");
    BoxCollider& sword = Deref(hero->GetComponentInChildren<BoxCollider>());
    const auto isAt = [](float x) { return !Physics::OverlapPoint({x, 0}).empty(); };
    // The child's position and the collider's offset add up: 1 + 1 = 2.
    EXPECT_TRUE(isAt(2));

    hero->SetPosition({50, 0, 0});
    EXPECT_TRUE(isAt(52));
    EXPECT_FALSE(isAt(2));
    hero->SetLocalScale({-1, 1, 1});
    // Mirrored, the box is centred on 50 - 2 = 48, and its near edge at 47.5 is 7.5 away from 40.
    EXPECT_EQ(DistanceOf(Physics::Raycast({40, 0}, Right, 20)), 7.5f);
    sword.SetSize({10, 1});
    // Ten wide around 48, the box now reaches from 43 to 53.
    EXPECT_TRUE(isAt(44));

    sword.SetEnabled(false);
    EXPECT_FALSE(isAt(48));
    // Moved while switched off, it has to turn up at the new place once it is on again.
    hero->SetPosition({0, 0, 0});
    sword.SetEnabled(true);
    EXPECT_TRUE(isAt(-2));

    // A position that is not a number takes the box out of the queries, and must not keep it from
    // coming back with the next valid one.
    hero->SetPosition({std::nanf(""), 0, 0});
    EXPECT_FALSE(isAt(-2));
    hero->SetPosition({0, 0, 0});
    EXPECT_TRUE(isAt(-2));
    sword.SetSize({0, 0});
    EXPECT_FALSE(isAt(-2.05f));

    sword.SetSize({1, 1});
    // True only if the overlap and the ray both find the box, since both have to respect the layer
    // mask.
    const auto isOnLayerAt = [](int layer, float x) {
        return !Physics::OverlapPoint({x, 0}, 1u << layer).empty() &&
               Physics::Raycast({x, 5}, Down, 10, 1u << layer).has_value();
    };
    EXPECT_TRUE(isOnLayerAt(0, -2));
    hero->Find("Sword")->SetLayer(7);
    EXPECT_FALSE(isOnLayerAt(0, -2));
    EXPECT_TRUE(isOnLayerAt(7, -2));
    sword.SetEnabled(false);
    // The layer changes while the collider is off, so switching it on must file it under 3 and
    // leave nothing under 7.
    hero->Find("Sword")->SetLayer(3);
    sword.SetEnabled(true);
    EXPECT_FALSE(isOnLayerAt(7, -2));
    EXPECT_TRUE(isOnLayerAt(3, -2));

    // Moved and then put on another layer before anything asked: the new layer's queries see it.
    hero->SetPosition({10, 0, 0});
    hero->Find("Sword")->SetLayer(5);
    EXPECT_TRUE(isOnLayerAt(5, 8));
    EXPECT_FALSE(isOnLayerAt(3, 8));

    hero->Destroy();
    EXPECT_FALSE(isAt(-2));
}

// A box's bounds are worked out without its shape until a query needs the shape; either way they are the
// shape's, for the placement of the moment.
TEST_F(Queries, ABoxKnowsItsBoundsAsItsShapeHasThemAtEveryMove) {
    const Ref<SceneObject> hero = Spawn(
        R"({"+Body": {"position": [0.5, 1], "rotation": 30, "BoxCollider": {"Size": [0.8, 1.6], "Offset": [0.1, 0.8]}}})");
    BoxCollider& body = Deref(hero->GetComponentInChildren<BoxCollider>());
    const auto text = [](const Bounds& bounds) {
        // Hexadecimal floats show every bit, so the bounds have to match exactly and not just
        // nearly.
        return fmt::format("({:a}, {:a}) to ({:a}, {:a})", bounds.min.x, bounds.min.y, bounds.max.x,
                           bounds.max.y);
    };
    for (int move = 0; move < 6; ++move) {
        hero->SetPosition({move * 13.37f - 40, move * -0.71f, 0});
        // Uneven scale on the parent of a rotated child, mirrored as well, is where two ways of
        // working out the bounds would most easily differ.
        if (move == 3) hero->SetLocalScale({-1.5f, 1, 1});
        if (move == 4) body.SetSize({2, 0.25f});
        // Has to come before `WorldShape`, which builds the shape; afterwards the bounds would no
        // longer be worked out without it.
        const std::string alone = text(body.WorldBounds());
        EXPECT_EQ(text(body.WorldShape().GetBounds()), alone) << "move " << move;
        EXPECT_EQ(text(body.WorldBounds()), alone) << "move " << move << ", the shape built";
    }
    // The last box where it stands is what a query meets.
    const Bounds last = body.WorldBounds();
    EXPECT_THAT(Names(Physics::OverlapPoint(last.Center())), ElementsAre("Body"));
}

TEST_F(Queries, SeeAMoveThatNoQueryAskedForOverFramesWhenOneDoes) {
    const Ref<SceneObject> level = Spawn(R"({
        "+Shot": {"layer": 9, "position": [0, 0], "BoxCollider": [1, 1]},
        "+Post": {"layer": 4, "position": [0, 0], "BoxCollider": [1, 1]}})");
    SceneObject& shot = Deref(level->Find("Shot"));
    SceneObject& post = Deref(level->Find("Post"));
    const auto layerAt = [](int layer, float x) {
        return !Physics::OverlapPoint({x, 0}, 1u << layer).empty();
    };
    // Files the shot at 0, so that a stale entry would show there later.
    EXPECT_TRUE(layerAt(9, 0));
    for (int frame = 1; frame <= 3; ++frame) {
        shot.SetPosition({static_cast<float>(frame), 0, 0});
        post.SetPosition({static_cast<float>(-frame), 0, 0});
        // Asking for another layer leaves the shot where it was filed.
        EXPECT_TRUE(layerAt(4, static_cast<float>(-frame)));
        Step();
    }
    EXPECT_TRUE(layerAt(9, 3));
    EXPECT_FALSE(layerAt(9, 0));
    // Without a layer filter the shot is found once, and the post is away at -3.
    EXPECT_THAT(Names(Physics::OverlapPoint({3, 0})), ElementsAre("Shot"));

    // Switched off while queued, it is found nowhere; switched on again, where it went.
    shot.SetPosition({6, 0, 0});
    Deref(shot.GetComponent<Collider>()).SetEnabled(false);
    Step();
    EXPECT_FALSE(layerAt(9, 6));
    EXPECT_FALSE(layerAt(9, 3));
    Deref(shot.GetComponent<Collider>()).SetEnabled(true);
    EXPECT_TRUE(layerAt(9, 6));
}

TEST_F(Queries, OverlapsAreExactFilteredAndOrdered) {
    const Ref<SceneObject> root = Spawn(R"({
        "+Body": {"layer": 31, "BoxCollider": 2},
        "+Shield": {"layer": 30, "position": [1, 0], "CircleCollider": 0.5},
        "+Zone": {"layer": 31, "BoxCollider": {"Size": 2, "IsTrigger": true}},
        "+Near": {"position": [-1.505, 0], "BoxCollider": 1}})");
    Collider& body = Deref(root->Find("Body")->GetComponent<Collider>());

    // The collider itself is left out. Near ends at -1.005, just short of the body's edge at -1,
    // and must not count.
    EXPECT_THAT(Names(Physics::Overlap(body)), ElementsAre("Shield", "Zone"));
    // Shield comes first although it was spawned after Body: the lower layer leads here, and
    // within layer 31 the order is that of spawning.
    EXPECT_THAT(Names(Physics::OverlapCircle({1, 0}, 0.1f)), ElementsAre("Shield", "Body", "Zone"));
    EXPECT_THAT(Names(Physics::OverlapPoint({1, 0}, 1u << 31)), ElementsAre("Body", "Zone"));
    EXPECT_THAT(Names(Physics::OverlapPoint({1, 0}, ColliderFilter::WithoutTriggers(1u << 31))),
                ElementsAre("Body"));
    // The corner at (1, 1) is about 0.57 away, more than the radius, though the circle's bounds
    // reach over it.
    EXPECT_THAT(Physics::OverlapCircle({1.4f, 1.4f}, 0.5f), IsEmpty());
    // At -45 degrees the bar runs along x + y = 4 and passes the corner. At 45 it points at the
    // box, and its end near (0.6, 0.6) lies inside.
    EXPECT_THAT(Physics::OverlapBox({2, 2}, {4, 0.1f}, -45), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapBox({2, 2}, {4, 0.1f}, 45)), ElementsAre("Body", "Zone"));

    body.SetEnabled(false);
    // A collider that is switched off meets nothing, even with Shield and Zone still in place.
    EXPECT_THAT(Physics::Overlap(body), IsEmpty());
}

TEST_F(Queries, EachBoxIsTestedWhereItIsAsked) {
    Spawn(R"({"+Left": {"BoxCollider": 2}, "+Right": {"position": [10, 0], "BoxCollider": 2}})");
    // Turned the other way, the second bar has the first one's bounds, and misses what the first one meets.
    EXPECT_THAT(Names(Physics::OverlapBox({2, 2}, {4, 0.1f}, 45)), ElementsAre("Left"));
    EXPECT_THAT(Physics::OverlapBox({2, 2}, {4, 0.1f}, -45), IsEmpty());
    // One that meets nothing, and then one far from every box asked before.
    EXPECT_THAT(Physics::OverlapBox({5, 5}, {1, 1}, 0), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapBox({10, 0}, {1, 1}, 30)), ElementsAre("Right"));
    // Reaches across Left's edge at x = 1, back on the side that the query before had left.
    EXPECT_THAT(Names(Physics::OverlapBox({0.9f, 0}, {0.4f, 0.4f}, 10)), ElementsAre("Left"));
}

} // namespace
} // namespace Saltwake::Engine
