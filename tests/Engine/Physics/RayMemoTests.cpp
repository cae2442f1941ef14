/*
 * Checks that rays answered from the physics world's memory match, to the last bit, what a look
 * with memory switched off finds. One test leads a small level through a chain of changes with
 * worked distances; the other repeats 300 questions through rounds of random edits. Both read
 * RaysRemembered before and after, because equal answers would show nothing if memory were never
 * used. The world is one shared instance, so its RemembersRays setting goes off just for the
 * comparison and is put back at once.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "tests/Engine/Physics/RandomLevel.h"
#include "tests/Engine/Support/EngineTest.h"

#include <random>

namespace Saltwake::Engine {
namespace {

struct RememberedRays : EngineTest {
    PhysicsWorld& World() { return PhysicsWorld::Instance(); }

    /// What a ray finds with room for one hit and with room for three, bit for bit.
    std::string Answer(Vector2 origin, Vector2 direction, float length, ColliderFilter filter) {
        // Both answers go into one string, and the bar that HitsText adds after each keeps them
        // apart, so a hit missing with room for one is not hidden by the answer with room for
        // three.
        std::string answer;
        std::array<RayHit, 3> buffer;
        for (const size_t room : {1, 3})
            answer += HitsText(
                Physics::RaycastAll(origin, direction, length, filter, std::span(buffer).first(room)));
        return answer;
    }

    /// As memory gives it, asked twice, and as a fresh look gives it.
    void ExpectTheSameAsAfresh(Vector2 origin, Vector2 direction, float length, ColliderFilter filter,
                               const std::string& what) {
        // Memory is asked before the fresh look, so an entry left stale by an earlier round shows
        // in the first answer. The second covers an entry that the first may have just made.
        const std::string remembered = Answer(origin, direction, length, filter);
        const std::string again = Answer(origin, direction, length, filter);
        World().Settings.RemembersRays = false;
        const std::string fresh = Answer(origin, direction, length, filter);
        // Back on before the next question, whose first two answers need it.
        World().Settings.RemembersRays = true;
        EXPECT_EQ(remembered, fresh) << what;
        EXPECT_EQ(again, fresh) << what << ", asked again";
    }
};

TEST_F(RememberedRays, SeeEveryChangeThatARayCouldSee) {
    const Ref<SceneObject> level = Spawn(R"({
        "+Floor": {"layer": 27, "position": [0, -0.5], "BoxCollider": [40, 1]},
        "+Door": {"layer": 27, "position": [5, 1], "BoxCollider": [0.5, 2]},
        "+Wedge": {"layer": 27, "position": [10, 3], "PolygonCollider": [[0, 0], [2, 0], [2, 2]]},
        "+Ledge": {"layer": 26, "position": [-5, 2], "BoxCollider": [3, 0.2]}})");
    SceneObject& door = Deref(level->Find("Door"));
    auto& doorBox = Deref(door.GetComponent<BoxCollider>());
    auto& wedge = Deref(Deref(level->Find("Wedge")).GetComponent<PolygonCollider>());
    SceneObject& ledge = Deref(level->Find("Ledge"));
    // A miss gives -1, which no hit can have as its distance.
    const auto distance = [](Vector2 origin, Vector2 direction, ColliderFilter filter) {
        const auto hit = Physics::Raycast(origin, direction, 20, filter);
        return hit ? hit->Distance : -1;
    };
    // Triggers are left out, so a door turned into one reads as a miss although it still stands in
    // the way.
    const auto doorAhead = [&] {
        return distance({0, 1}, {1, 0}, ColliderFilter::WithoutTriggers(1u << Ground));
    };
    // Down onto the wedge's slope at x = 11.5, or onto its floor when it is mirrored.
    const auto wedgeTop = [&] { return distance({11.5f, 8}, {0, -1}, 1u << Ground); };
    // The ledge is 0.2 thick about y = 2, so its top at 2.1 lies 2.9 below the origin at 5.
    const auto ledgeBelow = [&] { return distance({-5, 5}, {0, -1}, 1u << Platform); };

    // The cases build on each other and cannot be reordered: each finds the door as the last one
    // left it. Its near side is its x less half its width: 5 - 0.25 = 4.75 at first, 3 - 0.25 =
    // 2.75 once moved, 3 - 1.25 = 1.75 once widened. The wedge stands on y = 3 and at x = 11.5 is
    // 1.5 high before and 0.5 after, so a ray from y = 8 travels 3.5, then 4.5.
    const struct {
        const char* change;
        std::function<void()> make;
        std::function<float()> ask;
        float before;
        float after;
    } cases[] = {
        {"moved", [&] { door.SetPosition({3, 1, 0}); }, doorAhead, 4.75f, 2.75f},
        {"resized", [&] { doorBox.SetSize({2.5f, 2}); }, doorAhead, 2.75f, 1.75f},
        {"made a trigger", [&] { doorBox.SetTrigger(true); }, doorAhead, 1.75f, -1},
        {"made solid again", [&] { doorBox.SetTrigger(false); }, doorAhead, -1, 1.75f},
        {"switched off", [&] { doorBox.SetEnabled(false); }, doorAhead, 1.75f, -1},
        {"switched on", [&] { doorBox.SetEnabled(true); }, doorAhead, -1, 1.75f},
        {"moved to another layer", [&] { door.SetLayer(Platform); }, doorAhead, 1.75f, -1},
        {"moved back", [&] { door.SetLayer(Ground); }, doorAhead, -1, 1.75f},
        // The outline changes within the very bounds that it is filed with.
        {"reshaped in its box", [&] { wedge.SetPoints({{0, 0}, {2, 0}, {0, 2}}); }, wedgeTop, 3.5f, 4.5f},
        {"its platform destroyed", [&] { ledge.Destroy(); }, ledgeBelow, 2.9f, -1},
    };
    for (const auto& [change, make, ask, before, after] : cases) {
        // The previous case has just changed a layer, and rays are remembered only once their
        // layers have been still, so frames have to pass first.
        Step(2);
        const uint64_t remembered = World().RaysRemembered();
        EXPECT_FLOAT_EQ(ask(), before) << change;
        EXPECT_FLOAT_EQ(ask(), before) << change;
        EXPECT_GT(World().RaysRemembered(), remembered) << change << ": the second ray comes from memory";
        // No frame passes between the change and the next ray, so the change itself has to put the
        // remembered answer out of use.
        make();
        EXPECT_FLOAT_EQ(ask(), after) << change;
    }

    // A layer that changes from frame to frame is not remembered at all.
    for (int frame = 0; frame < 3; ++frame) {
        // The door stands at 3, 2.9 and 2.8 in turn, and the move back to 3 after the loop makes
        // the asking frame one with a change too. It is still 2.5 wide, hence 1.75 below.
        door.SetPosition({3 - 0.1f * static_cast<float>(frame), 1, 0});
        Step();
    }
    const uint64_t remembered = World().RaysRemembered();
    door.SetPosition({3, 1, 0});
    EXPECT_EQ(doorAhead(), 1.75f);
    EXPECT_EQ(doorAhead(), 1.75f);
    EXPECT_EQ(World().RaysRemembered(), remembered);
}

TEST_F(RememberedRays, GiveWhatAFreshLookGivesOverRandomRaysAndChanges) {
    std::mt19937 random(20261230);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    const auto oneIn = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random) == 0; };
    constexpr int Pieces = 80;
    const Ref<SceneObject> level = Spawn(RandomLevel(random, Pieces, 20, 8, Ground, Platform));

    // The questions come back round after round, as a standing character's probes do.
    std::vector<RayQuestion> questions;
    // Lengths repeat every six questions and filters every five, so each of the 30 pairings comes
    // up ten times in 300.
    const float lengths[] = {0, 0.45f, 1, 2.5f, 12, Math::Infinity};
    for (int index = 0; index < 300; ++index) {
        const Vector2 direction =
            index % 2 == 0 ? Vector2(0, index % 4 == 0 ? -1 : 1) : Vector2(between(-1, 1), between(-1, 1));
        questions.push_back({{between(-22, 22), between(-10, 10)},
                             direction,
                             lengths[static_cast<size_t>(index) % std::size(lengths)],
                             RayFilters[index % std::size(RayFilters)]});
    }

    // Marks the pieces that are gone, so that they are not looked up by name again.
    std::vector<bool> destroyed(Pieces);
    const auto piece = [&]() -> SceneObject* {
        const int index = std::uniform_int_distribution(0, Pieces - 1)(random);
        if (destroyed[static_cast<size_t>(index)]) return nullptr;
        return level->Find(fmt::format("Piece{}", index));
    };
    const uint64_t remembered = World().RaysRemembered();
    // EXPECT does not end a test, so HasFailure stops the rounds after a wrong answer.
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        // Most rounds begin a frame, after which still layers are remembered; the others go on in it.
        if (!oneIn(4)) Step();
        const int changes = oneIn(3) ? 0 : std::uniform_int_distribution(1, 3)(random);
        for (int change = 0; change < changes; ++change) {
            SceneObject* object = piece();
            // A draw that lands on a destroyed piece is spent, not drawn again.
            if (!object) continue;
            // "Piece" has five letters, so "Piece17" gives 17.
            const size_t index = static_cast<size_t>(std::stoi(object->Name().substr(5)));
            auto* collider = object->GetComponent<Collider>();
            switch (std::uniform_int_distribution(0, 7)(random)) {
            case 0:
                object->SetPosition(object->Position() + Vector3(between(-1, 1), between(-1, 1), 0));
                break;
            case 1: object->SetRotation(object->Rotation() + 90); break;
            case 2: collider->SetTrigger(!collider->IsTrigger()); break;
            case 3: collider->SetEnabled(!collider->IsEnabled()); break;
            case 4: object->SetLayer(object->Layer() == Ground ? Platform : Ground); break;
            case 5:
                object->Destroy();
                destroyed[index] = true;
                break;
            case 6:
                // A box grows by half. A polygon only has its fourth corner set to height 1 or 2,
                // within the same 3 by 2 local bounds, so a check of those bounds alone would miss
                // it. A circle stays as it is.
                if (auto* box = As<BoxCollider>(collider)) box->SetSize(box->Size() * 1.5f);
                else if (auto* polygon = As<PolygonCollider>(collider))
                    polygon->SetPoints({{0, 0}, {3, 0}, {3, 2}, {0, oneIn(2) ? 2.0f : 1.0f}});
                break;
            default: collider->SetOffset(collider->Offset() + Vector2(0.25f, 0)); break;
            }
        }
        for (size_t index = 0; index < questions.size() && !HasFailure(); ++index) {
            const RayQuestion& question = questions[index];
            ExpectTheSameAsAfresh(question.Origin, question.Direction, question.Length, question.Filter,
                                  fmt::format("round {}, ray {}", round, index));
        }
    }
    // Each question casts four rays with memory on, two answers of two rays, so 60 rounds ask 60 *
    // 300 * 4 = 72,000 in all.
    EXPECT_GT(World().RaysRemembered(), remembered + 10'000) << "most rounds ask again what memory holds";
}

} // namespace
} // namespace Saltwake::Engine
