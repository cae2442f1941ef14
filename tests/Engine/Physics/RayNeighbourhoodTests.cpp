/*
 * Checks that a RayNeighbourhood, gathered about an area for chosen layers, answers rays to the
 * bit as the whole level does. A ray that it cannot answer itself is passed on to the level, so
 * its answers have to be right even when it is out of date, and RaysAnsweredNearby tells which of
 * the two did the work. The first test compares both over random characters, rays and edits; the
 * second follows one neighbourhood through single changes with exact counts.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "tests/Engine/Physics/RandomLevel.h"
#include "tests/Engine/Support/EngineTest.h"

#include <random>

namespace Saltwake::Engine {
namespace {

struct Neighbourhoods : EngineTest {
    PhysicsWorld& World() { return PhysicsWorld::Instance(); }

    /// What a ray finds with room for one hit, for three and for many, bit for bit, asked of the
    /// neighbourhood or, without one, of the level.
    static std::string Answer(const RayNeighbourhood* near, Vector2 origin, Vector2 direction, float length,
                              ColliderFilter filter) {
        // Room for 128 exceeds the 90 colliders of the random level, so the last answer is not cut
        // short, while rooms of one and three test which hits are kept when there are more.
        std::string answer;
        std::array<RayHit, 128> buffer;
        for (const size_t room : {1, 3, 128}) {
            const std::span<RayHit> part = std::span(buffer).first(room);
            answer += HitsText(near ? near->RaycastAll(origin, direction, length, filter, part)
                                    : Physics::RaycastAll(origin, direction, length, filter, part));
        }
        return answer;
    }
};

TEST_F(Neighbourhoods, AnswerAsTheLevelDoesOverRandomRaysAndChanges) {
    std::mt19937 random(20261230);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    const auto oneIn = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random) == 0; };
    constexpr int Pieces = 90;
    // Given a water layer, RandomLevel also makes thin triggers and puts some pieces on layer 4,
    // which Level does not include.
    const Ref<SceneObject> level = Spawn(RandomLevel(random, Pieces, 12, 6, Ground, Platform, Water));

    // Characters about the level, each with its neighbourhood, and the short rays of its probes.
    struct Character {
        // Kept from round to round: gathering in place uses it again, and the loose rays start in
        // or near it.
        Bounds Area;
        RayNeighbourhood Near;
        /// Those that it asks again round after round, as its probes while it stands.
        std::vector<RayQuestion> Standing;
    };
    std::vector<Character> characters(12);
    const float lengths[] = {0, 0.45f, 0.55f, 1, 1.2f, 2.5f, 6, Math::Infinity};

    std::vector<bool> destroyed(Pieces);
    const uint64_t answered = World().RaysAnsweredNearby();
    for (int round = 0; round < 80 && !HasFailure(); ++round) {
        if (!oneIn(4)) Step();
        // Some gather anew, about where they now stand, and some keep what they gathered, whatever has
        // changed since.
        for (Character& character : characters) {
            // Everyone gathers in the first round, as there is neither an area nor a standing
            // question before it. Later about one in three does, and the rest go on with a
            // neighbourhood that edits may have outdated.
            if (round > 0 && !oneIn(3)) continue;
            // Half of them gather again where they stand, and ask the same again.
            const bool inPlace = round > 0 && oneIn(2);
            if (!inPlace) {
                const Vector2 at{between(-12, 12), between(-6, 6)};
                // The area is 1.8 wide and 2.6 high: for a spot at (2, 1) it runs from (1.1, 0.5)
                // to (2.9, 3.1).
                character.Area = {at - Vector2(0.9f, 0.5f), at + Vector2(0.9f, 2.1f)};
            }
            // With a reach near 0 more rays run out of what was gathered, and one time in five
            // only the ground is gathered, so questions about platforms then have to go to the
            // level.
            character.Near.Gather(character.Area, inPlace ? 2.5f : between(0, 2.5f),
                                  oneIn(5) ? 1u << Ground : Level);
            if (inPlace) continue;
            character.Standing.clear();
            for (int probe = 0; probe < 6; ++probe) {
                const Vector2 origin{between(character.Area.min.x, character.Area.max.x),
                                     between(character.Area.min.y, character.Area.max.y)};
                // The directions are 0.55 and 0.45 long, not 1, so both sides have to treat such a
                // direction alike. The modulo of 4 leaves out the last of RayFilters, whose water
                // is not among the gathered layers.
                character.Standing.push_back({origin, probe % 2 == 0 ? Vector2(0, -0.55f) : Vector2(0.45f, 0),
                                              between(0.2f, 1.5f),
                                              RayFilters[static_cast<size_t>(probe) % 4]});
            }
        }
        const int changes = oneIn(3) ? 0 : std::uniform_int_distribution(1, 3)(random);
        for (int change = 0; change < changes; ++change) {
            const int index = std::uniform_int_distribution(0, Pieces - 1)(random);
            if (destroyed[static_cast<size_t>(index)]) continue;
            SceneObject& object = Deref(level->Find(fmt::format("Piece{}", index)));
            auto* collider = object.GetComponent<Collider>();
            switch (std::uniform_int_distribution(0, 5)(random)) {
            case 0: object.SetPosition(object.Position() + Vector3(between(-1, 1), between(-1, 1), 0)); break;
            case 1: object.SetRotation(object.Rotation() + 90); break;
            case 2: collider->SetTrigger(!collider->IsTrigger()); break;
            case 3: collider->SetEnabled(!collider->IsEnabled()); break;
            // Whatever is not on the ground goes there, so a water piece that is moved once does
            // not return to the water.
            case 4: object.SetLayer(object.Layer() == Ground ? Platform : Ground); break;
            default:
                object.Destroy();
                destroyed[static_cast<size_t>(index)] = true;
                break;
            }
        }
        for (size_t index = 0; index < characters.size() && !HasFailure(); ++index) {
            Character& character = characters[index];
            for (RayQuestion& question : character.Standing) {
                // The level's answer is taken once and serves both passes below, as nothing
                // changes between them. The second pass would show an answer that depends on
                // having been asked before.
                const std::string fresh =
                    Answer(nullptr, question.Origin, question.Direction, question.Length, question.Filter);
                for (int time = 0; time < 2; ++time) {
                    EXPECT_EQ(Answer(&character.Near, question.Origin, question.Direction, question.Length,
                                     question.Filter),
                              fresh)
                        << "round " << round << ", character " << index << ", standing, time " << time;
                }
            }
            for (int ray = 0; ray < 12; ++ray) {
                // Mostly from within the area, now and then from just outside it.
                const Vector2 origin{between(character.Area.min.x - 0.3f, character.Area.max.x + 0.3f),
                                     between(character.Area.min.y - 0.3f, character.Area.max.y + 0.3f)};
                // Rays go by threes: down or up, left or right, and any way. Rays 0 and 6 point
                // down, 3 and 9 up.
                const Vector2 direction = ray % 3 == 0   ? Vector2(0, ray % 2 == 0 ? -1 : 0.55f)
                                          : ray % 3 == 1 ? Vector2(ray % 2 == 0 ? -0.45f : 1, 0)
                                                         : Vector2(between(-1, 1), between(-1, 1));
                // About half the lengths gain up to 0.4, so a length of 0 can become a short one,
                // while infinity stays infinite.
                const float length = lengths[static_cast<size_t>(ray) % std::size(lengths)] +
                                     (oneIn(2) ? between(0, 0.4f) : 0);
                // Adding the round shifts the choice, so within five rounds each ray number meets
                // each of the five filters.
                const ColliderFilter filter =
                    RayFilters[static_cast<size_t>(ray + round) % std::size(RayFilters)];
                EXPECT_EQ(Answer(&character.Near, origin, direction, length, filter),
                          Answer(nullptr, origin, direction, length, filter))
                    << "round " << round << ", character " << index << ", ray " << ray;
            }
        }
    }
    // A character's six standing questions asked twice and twelve loose ones make 24, each cast
    // with three rooms, so 12 characters put 864 rays a round to their neighbourhoods, about
    // 69,000 in 80 rounds.
    EXPECT_GT(World().RaysAnsweredNearby(), answered + 5'000) << "most rays are answered nearby";
}

TEST_F(Neighbourhoods, HoldUntilTheirLayersChange) {
    const Ref<SceneObject> level = Spawn(R"({
        "+Floor": {"layer": 27, "position": [0, -0.5], "BoxCollider": [40, 1]},
        "+Door": {"layer": 27, "position": [1.5, 1], "BoxCollider": [0.5, 2]},
        "+Ledge": {"layer": 26, "position": [0, 2], "BoxCollider": [3, 0.2]},
        "+Pool": {"layer": 4, "position": [0, 0.2], "BoxCollider": [3, 0.4]}})");
    Step(2);
    RayNeighbourhood near;
    EXPECT_FALSE(near.IsCurrent()) << "before it is gathered";
    // A reach of 1 about this area takes in x up to 2, just where doorAhead's ray ends at 0.5 +
    // 1.5. That ray is counted as answered nearby below, so ending on the edge is still within
    // reach.
    near.Gather({{-1, 0}, {1, 2}}, 1, Level);
    EXPECT_TRUE(near.IsCurrent());
    const auto distance = [](const std::optional<RayHit>& hit) { return hit ? hit->Distance : -1; };
    const auto floorBelow = [&] { return distance(near.Raycast({0.5f, 0.5f}, {0, -1}, 1, Level)); };
    // The door's near side is at 1.5 - 0.25 = 1.25, which is 0.75 ahead. Once the door stands at x
    // = 1, it is at 0.75 and 0.25 ahead.
    const auto doorAhead = [&] { return distance(near.Raycast({0.5f, 1}, {1, 0}, 1.5f, Level)); };

    const uint64_t answered = World().RaysAnsweredNearby();
    EXPECT_FLOAT_EQ(floorBelow(), 0.5f);
    EXPECT_FLOAT_EQ(doorAhead(), 0.75f);
    EXPECT_EQ(World().RaysAnsweredNearby(), answered + 2);
    // Water is not among its layers, and the wall far off lies beyond what it gathered: both are asked of
    // the level.
    EXPECT_TRUE(near.Raycast({0.5f, 1}, {0, -1}, 1, 1u << Water).has_value());
    // The ray ends at x = -29.5 and passes between the floor's top at 0 and the ledge's underside
    // at 1.9, so a miss is right. Only the count tells that the level gave it.
    EXPECT_FALSE(near.Raycast({0.5f, 1}, {-1, 0}, 30, Level).has_value());
    EXPECT_EQ(World().RaysAnsweredNearby(), answered + 2);

    // A change on another layer leaves it as it is.
    Deref(level->Find("Pool")).SetPosition({5, 0, 0});
    EXPECT_TRUE(near.IsCurrent());
    EXPECT_FLOAT_EQ(doorAhead(), 0.75f);
    EXPECT_EQ(World().RaysAnsweredNearby(), answered + 3);

    // A move on its own is seen by the next ray, which the level answers then.
    Deref(level->Find("Door")).SetPosition({1, 1, 0});
    EXPECT_FALSE(near.IsCurrent());
    EXPECT_FLOAT_EQ(doorAhead(), 0.25f);
    Deref(level->Find("Ledge")).Destroy();
    // The ledge was never in this ray's way, yet the count stays at three: one change on a
    // gathered layer outdates the whole neighbourhood, not just the rays near it.
    EXPECT_FLOAT_EQ(floorBelow(), 0.5f);
    EXPECT_EQ(World().RaysAnsweredNearby(), answered + 3);

    // Gathering again is enough to make it current; no frame has passed since the door moved.
    near.Gather({{-1, 0}, {1, 2}}, 1, Level);
    EXPECT_TRUE(near.IsCurrent());
    EXPECT_FLOAT_EQ(doorAhead(), 0.25f);
    EXPECT_EQ(World().RaysAnsweredNearby(), answered + 4);
}

} // namespace
} // namespace Saltwake::Engine
