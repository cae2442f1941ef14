/*
 * Checks the grids in which the physics world files the colliders of a layer that has been left
 * alone, against the trees that it uses otherwise. Settle brings the ground's layer into its grid;
 * the queries are then put once with grids and once without, and the answers must agree bit for
 * bit and in order. The last test looks at the other side: each change must be seen by the next
 * ray, and HasGrid tells when a grid is dropped and when it is built again. The settings belong to
 * one shared world, so whatever switches them also puts them back.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "tests/Engine/Support/EngineTest.h"

#include <random>

namespace Saltwake::Engine {
namespace {

constexpr int Ground = 27;
constexpr int Platform = 26;
// Filters take masks with one bit per layer, here bits 27 and 26, while HasGrid and SetLayer take
// the layer's number.
constexpr uint32_t Level = 1u << Ground | 1u << Platform;

/// A level's ground and platforms, left alone for a frame so that rays walk the grids of their layers.
struct StillLayers : EngineTest {
    PhysicsWorld& World() { return PhysicsWorld::Instance(); }

    /// A layer is filed in its grid at the first ray after a frame without change.
    void Settle() {
        Step(2);
        // A ray of no length is enough, as it is the asking that files the layer. The filter names
        // the ground alone, so nothing is promised here about the platforms' grid.
        Physics::Raycast({0, 0}, {1, 0}, 0, 1u << Ground);
        // A failed ASSERT leaves only this method; the test that called it goes on.
        ASSERT_TRUE(World().HasGrid(Ground));
    }

    /// Every answer of a ray, as the grids give it and as the trees alone give it.
    void ExpectTheSameFromBoth(Vector2 origin, Vector2 direction, float length, ColliderFilter filter,
                               const std::string& what) {
        // Indexed by the bool of the loop below: 0 holds what the trees give and 1 what the grids
        // give.
        std::array<std::vector<RayHit>, 2> all;
        std::array<std::optional<RayHit>, 2> first;
        std::array<std::vector<RayHit>, 2> nearest;
        // Memory would give the second look what the first one found.
        World().Settings.RemembersRays = false;
        for (const bool grids : {true, false}) {
            World().Settings.UsesGrids = grids;
            all[grids] = Physics::RaycastAll(origin, direction, length, filter);
            first[grids] = Physics::Raycast(origin, direction, length, filter);
            // With room for three, the query has to choose which hits to keep, which the unlimited
            // one never does.
            std::array<RayHit, 3> buffer;
            const std::span<RayHit> used = Physics::RaycastAll(origin, direction, length, filter, buffer);
            // The hits are copied out, since the span points into a buffer that ends with this
            // pass.
            nearest[grids].assign(used.begin(), used.end());
        }
        // Both settings go back on before the checks, as the next call and the rest of the test
        // count on them.
        World().Settings.UsesGrids = true;
        World().Settings.RemembersRays = true;
        EXPECT_EQ(Described(all[true]), Described(all[false])) << what;
        EXPECT_EQ(Described(nearest[true]), Described(nearest[false])) << what;
        // A single optional hit is wrapped as a list of one or none, so that Described serves all
        // three kinds of answer.
        EXPECT_EQ(Described(first[true] ? std::vector{*first[true]} : std::vector<RayHit>{}),
                  Described(first[false] ? std::vector{*first[false]} : std::vector<RayHit>{}))
            << what;
    }

    /// Bit for bit.
    static std::vector<std::string> Described(const std::vector<RayHit>& hits) {
        std::vector<std::string> described;
        for (const RayHit& hit : hits) {
            described.push_back(fmt::format("{} at ({:a}, {:a}) facing ({:a}, {:a}), {:a} = {:a} of it",
                                            hit.Collider->GetSceneObject().Name(), hit.Point.x, hit.Point.y,
                                            hit.Normal.x, hit.Normal.y, hit.Distance, hit.Fraction));
        }
        return described;
    }

    // Distances are written with six significant digits, short enough to be given by hand in the
    // table of cases; exact equality is left to Described.
    static std::string NamesOf(const std::vector<RayHit>& hits) {
        std::string names;
        for (const RayHit& hit : hits)
            names += fmt::format("{}{}@{:g}", names.empty() ? "" : " ", hit.Collider->GetSceneObject().Name(),
                                 hit.Distance);
        return names;
    }
};

TEST_F(StillLayers, RaysFindInTheGridsWhatTheTreesFind) {
    // Shore is 6,000 wide, far beyond the rest, and Cup is mirrored by its scale, so it covers x
    // from -12 to -9. Sliver has no height and is in none of the expected answers, though the rays
    // down from (0, 10) pass through its place.
    Spawn(R"({
        "+Floor": {"layer": 27, "position": [0, -0.5], "BoxCollider": [40, 1]},
        "+Shore": {"layer": 27, "position": [0, -3], "BoxCollider": [6000, 1]},
        "+Hill": {"layer": 27, "position": [6, 0], "PolygonCollider": [[0, 0], [8, 0], [8, 3], [5, 3]]},
        "+Cup": {"layer": 27, "position": [-9, 0], "scale": [-1, 1],
                 "PolygonCollider": [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]]},
        "+Rock": {"layer": 27, "position": [-3, 1.2], "rotation": 30, "BoxCollider": [1, 0.5]},
        "+Buoy": {"layer": 27, "position": [2, 4], "CircleCollider": 0.75},
        "+Sliver": {"layer": 27, "position": [0, 7], "BoxCollider": [4, 0]},
        "+Mist": {"layer": 27, "position": [0, 2], "BoxCollider": {"Size": [2, 2], "IsTrigger": true}},
        "+Ledge": {"layer": 26, "position": [0, 2], "BoxCollider": [3, 0.2]},
        "+Shelf": {"layer": 26, "position": [0, 2], "BoxCollider": [1, 0.2]}})");
    Settle();

    // Hits are listed by distance from the origin, and a ray that starts inside a collider meets
    // it at 0. Distances are in units of the level however long the direction is: from (5, 7)
    // along (-1, -1) the buoy's centre at (2, 4) is 4.24264 away, less the radius 0.75 gives
    // 3.49264. Ledge and Shelf both have their top at 2.1, so they tie at 2.9 and their order is
    // part of the answer.
    const struct {
        const char* what;
        Vector2 origin;
        Vector2 direction;
        float length;
        ColliderFilter filter;
        const char* hits;
    } cases[] = {
        {"a probe at the feet", {0.3f, 0.5f}, {0, -1}, 0.55f, Level, "Floor@0.5"},
        {"one that stops short", {0.3f, 0.5f}, {0, -1}, 0.45f, Level, ""},
        {"down through everything",
         {0, 10},
         {0, -1},
         Math::Infinity,
         1u << Ground,
         "Mist@7 Floor@10 Shore@12.5"},
        {"without triggers",
         {0, 10},
         {0, -1},
         30,
         ColliderFilter::WithoutTriggers(1u << Ground),
         "Floor@10 Shore@12.5"},
        {"two platforms at one height", {0, 5}, {0, -1}, 4, Level, "Mist@2 Ledge@2.9 Shelf@2.9"},
        {"along the floor's top", {-30, 0}, {1, 0}, 60, 1u << Ground, "Floor@10 Cup@18 Hill@36"},
        {"from inside the hill", {13, 1}, {-1, 0}, 3, 1u << Ground, "Hill@0"},
        {"no length, inside", {13, 1}, {1, 0}, 0, 1u << Ground, "Hill@0"},
        {"no direction, outside", {13, 5}, {0, 0}, 5, 1u << Ground, ""},
        {"into the mirrored cup's hollow", {-10.5f, 5}, {0, -1}, 9, 1u << Ground, "Cup@4 Floor@5 Shore@7.5"},
        {"just past the hill's corner", {14.001f, 5}, {0, -1}, 9, 1u << Ground, "Floor@5 Shore@7.5"},
        {"onto the buoy, slanting",
         {5, 7},
         {-1, -1},
         10,
         1u << Ground,
         "Buoy@3.49264 Mist@5.65685 Floor@9.8995"},
        {"far along the shore", {2990, -2.5f}, {0, -1}, 2, 1u << Ground, "Shore@0"},
        // So far out, Box2D's step along the ray is not quite the direction.
        {"from far out",
         {-5000, 100},
         {1, -0.02f},
         Math::Infinity,
         1u << Ground,
         "Cup@4989 Floor@5001.84 Shore@5126.89"},
    };
    for (const auto& [what, origin, direction, length, filter, hits] : cases) {
        // The fixed text guards against grids and trees being wrong in the same way, which the
        // comparison after it would not notice.
        EXPECT_EQ(NamesOf(Physics::RaycastAll(origin, direction, length, filter)), hits) << what;
        ExpectTheSameFromBoth(origin, direction, length, filter, what);
    }
}

TEST_F(StillLayers, RandomRaysFindTheSameInGridsAndTrees) {
    std::mt19937 random(20261229);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    std::string level = "{";
    for (int index = 0; index < 150; ++index) {
        // Every seventh piece is 8 to 30 wide and every fifth at most 0.3 high, so long and thin
        // boxes mix with small ones.
        const float width = index % 7 == 0 ? between(8, 30) : between(0.05f, 4);
        const float height = index % 5 == 0 ? between(0.05f, 0.3f) : between(0.3f, 3);
        // The second polygon is an L, not convex. A null shape means a box with the width and
        // height drawn above; circles and polygons leave those unused.
        const char* shape = index % 11 == 0 ? R"("CircleCollider": 0.6)"
                            : index % 13 == 0
                                ? R"("PolygonCollider": [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [0, 1]])"
                                : nullptr;
        level += fmt::format(R"({}"+Piece{}": {{"layer": {}, "position": [{}, {}], "rotation": {}, {}}})",
                             index == 0 ? "" : ",", index, index % 4 == 0 ? Platform : Ground,
                             between(-60, 60), between(-20, 20), index % 3 == 0 ? between(-40, 40) : 0,
                             shape ? shape : fmt::format(R"("BoxCollider": [{}, {}])", width, height));
    }
    Spawn(level + "}");
    Settle();

    const Vector2 axes[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const float lengths[] = {0, 0.2f, 0.55f, 1.2f, 2, 16.5f, 100, Math::Infinity};
    const ColliderFilter filters[] = {Level, 1u << Ground, 1u << Platform};
    for (int ray = 0; ray < 3000; ++ray) {
        const Vector2 origin{between(-70, 70), between(-25, 25)};
        const Vector2 direction = ray % 2 == 0 ? axes[ray / 2 % 4] : Vector2(between(-1, 1), between(-1, 1));
        const float length = lengths[static_cast<size_t>(ray) % std::size(lengths)];
        ExpectTheSameFromBoth(origin, direction, length, filters[ray % 3], fmt::format("ray {}", ray));
        // Checks do not end the test by themselves, so the loop stops at the first ray that
        // differs.
        if (HasFailure()) break;
    }

    // Overlaps too, of every size, from a point to most of the level.
    for (int area = 0; area < 1000 && !HasFailure(); ++area) {
        const Vector2 centre{between(-70, 70), between(-25, 25)};
        // One area in ten is 20 to 100 in size, against pieces spread over 120 by 40; the others
        // are at most 3.
        const float size = area % 10 == 0 ? between(20, 100) : between(0, 3);
        const float angle = between(-90, 90);
        const ColliderFilter filter = filters[area % 3];
        std::array<std::vector<Collider*>, 2> found;
        for (const bool grids : {true, false}) {
            World().Settings.UsesGrids = grids;
            std::vector<Collider*>& all = found[grids];
            // The box, circle and point queries add to one list, so the comparison below covers
            // the order of the colliders as well as which ones are found.
            for (const auto& each :
                 {Physics::OverlapBox(centre, {size, size / 2}, angle, filter),
                  Physics::OverlapCircle(centre, size, filter), Physics::OverlapPoint(centre, filter)})
                all.insert(all.end(), each.begin(), each.end());
        }
        World().Settings.UsesGrids = true;
        EXPECT_EQ(found[true], found[false]) << "area " << area;
    }
}

TEST_F(StillLayers, SeeEveryChangeAtOnce) {
    const Ref<SceneObject> level = Spawn(R"({
        "+Floor": {"layer": 27, "position": [0, -0.5], "BoxCollider": [40, 1]},
        "+Door": {"layer": 27, "position": [5, 1], "BoxCollider": [0.5, 2]}})");
    Settle();
    // The reference is used until the door is destroyed further down; after that only the floor is
    // touched.
    SceneObject& door = Deref(level->Find("Door"));
    // The door's near side is its x less half its width: 5 - 0.25 = 4.75 ahead at first, and 3 -
    // 1.25 = 1.75 once it is 2.5 wide at x = 3. The floor's top at 0 lies below the ray at y = 1,
    // so without the door the answer is -1.
    const auto wallAhead = [] {
        const auto hit = Physics::Raycast({0, 1}, {1, 0}, 10, 1u << Ground);
        return hit ? hit->Distance : -1;
    };
    EXPECT_EQ(wallAhead(), 4.75f);

    door.SetPosition({3, 1, 0});
    EXPECT_EQ(wallAhead(), 2.75f);
    // The move has cost the layer its grid, and the ray just asked did not build it again.
    EXPECT_FALSE(World().HasGrid(Ground));
    Step();
    EXPECT_FALSE(World().HasGrid(Ground)) << "it moved in the frame before";

    // Moved in a frame in which nothing asked for its layer, it is seen in the next, and its layer is filed
    // in a grid again once it has been still for a frame.
    Settle();
    Step();
    // The layer is in its grid when the door moves, and a whole frame goes by before the next ray,
    // so the change must not be forgotten at the step.
    door.SetPosition({4, 1, 0});
    Step();
    EXPECT_EQ(wallAhead(), 3.75f);
    EXPECT_FALSE(World().HasGrid(Ground));
    Step(2);
    EXPECT_EQ(wallAhead(), 3.75f);
    // The grid is back only because the ray on the line before asked for the layer.
    EXPECT_TRUE(World().HasGrid(Ground));
    door.SetPosition({3, 1, 0});
    EXPECT_EQ(wallAhead(), 2.75f);

    // Each change from here on is preceded by Settle, so that it meets a layer filed in its grid;
    // on an unfiled layer the ray would not test whether the grid is given up.
    Settle();
    Deref(door.GetComponent<BoxCollider>()).SetSize({2.5f, 2});
    EXPECT_EQ(wallAhead(), 1.75f);
    Settle();
    Deref(door.GetComponent<Collider>()).SetEnabled(false);
    EXPECT_EQ(wallAhead(), -1);
    Settle();
    Deref(door.GetComponent<Collider>()).SetEnabled(true);
    EXPECT_EQ(wallAhead(), 1.75f);
    Settle();
    door.SetLayer(Platform);
    EXPECT_EQ(wallAhead(), -1);
    // Changed back with no frame in between, so the ground has to take in the door again at once.
    door.SetLayer(Ground);
    EXPECT_EQ(wallAhead(), 1.75f);
    Settle();
    door.Destroy();
    EXPECT_EQ(wallAhead(), -1);

    // Put back where it stands, the floor leaves its layer still.
    Settle();
    SceneObject& floor = Deref(level->Find("Floor"));
    // Both moves fall between two rays of one frame, and 0 + 1 - 1 is exactly 0 in floats, so the
    // floor ends on the same bits. What counts is where it stands when the next ray asks, not that
    // it was moved.
    floor.SetPosition(floor.Position() + Vector3(1, 0, 0));
    floor.SetPosition(floor.Position() - Vector3(1, 0, 0));
    EXPECT_EQ(wallAhead(), -1);
    EXPECT_TRUE(World().HasGrid(Ground));
}

} // namespace
} // namespace Saltwake::Engine
