/*
 * Checks flights and loose bodies by hand-made time steps, without firing a projectile or running
 * the engine's frames. Flight builds a move behaviour from JSON and calls Move on it, while
 * LooseBody gives a small box a velocity and ticks its physics directly. Both create scene objects
 * and rely on the level's floor and platforms, so each test starts the level first. The expected
 * values follow from the step length, the speeds and the sizes given in the test.
 */
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Utils/VectorUtils.h"
#include "tests/World/Projectiles/ProjectileSupport.h"

namespace Saltwake::World {
namespace {

// Seconds in one step, so 50 steps make a second. Loops that wait for a time stop half a step
// early, so that rounding in the summed time cannot add or lose a pass.
constexpr float Dt = 0.02f;

struct Flight : ProjectileTest {
    /// A behaviour of the kind in `json`, starting at `from` with the angle.
    Ref<MoveBehaviourBase> Start(std::string_view json, Vector3 from, float angle,
                                 std::optional<Vector2> point = std::nullopt) {
        _description = Moving(json);
        _transform = SceneObject::Create("Flight");
        _transform->SetPosition(from);
        _transform->SetRotation(angle);
        return MovingBehaviourFactory::Create(*_description, *_transform, nullptr, point, GetPlayer());
    }

    // The distance covered by one step, which is the speed times Dt: a speed of 10 gives 0.2.
    static float Pass(MoveBehaviourBase& moving) {
        moving.Move(Dt);
        return glm::distance(moving.PrevPosition, moving.NextPosition);
    }

    // The behaviour is made from references to these two, so the fixture holds them while it
    // moves. Another Start replaces both, and the earlier behaviour should not be moved after
    // that.
    Ref<MovingBehaviourDescription> _description;
    Ref<SceneObject> _transform;
};

TEST_F(Flight, AStraightFlightSpeedsUpByItsAcceleration) {
    StartLevel();
    const auto moving = Start(R"({"type": "Linear", "startSpeed": 10, "acceleration": 5})", {0, 1, 0}, 0);
    // The first step still runs at the start speed. Had the acceleration counted already, it would
    // cover 0.202 and miss the tolerance.
    EXPECT_NEAR(Pass(*moving), 10 * Dt, 1e-4f);
    while (moving->Elapsed() < 2 - Dt / 2) moving->Move(Dt);
    // After 2 s the speed is 10 + 5 * 2 = 20, so this step covers 0.4.
    EXPECT_NEAR(Pass(*moving), 20 * Dt, 1e-3f);
    // Mirrors the horizontal part only, which turns a heading of 0 into 180 degrees.
    moving->Reflect(true, false);
    EXPECT_LT(moving->MovingDirection().x, 0);
    EXPECT_NEAR(moving->Angle, 180, 1e-3f);
}

TEST_F(Flight, EmitterAndSurfaceSpawnsShareTheirMeasuringPoint) {
    StartLevel();
    // A step covers 50 * 0.02 = 1 unit and the loop ends at about x = 31, so a spacing of 3 gives
    // ten points, from 3 to 30. The emitter takes a point first: without "once" it uses up all
    // ten, and with it one is used and the other nine fall to the surface.
    const struct {
        bool emitterOnce;
        int emitters;
        int surfaces;
    } cases[] = {{false, 10, 0}, {true, 1, 9}};
    for (const auto& spawns : cases) {
        SCOPED_TRACE(spawns.emitterOnce);
        const auto moving = Start(
            fmt::format(R"({{"type": "Linear", "startSpeed": 50, "emitter": {{"distance": 3, "once": {}}},
                                   "surface": {{"distance": 3}}}})",
                        spawns.emitterOnce),
            {0, 1, 0}, 0);
        int emitters = 0;
        int surfaces = 0;
        moving->EmitterSpawned.Add([&](Vector3, float) { ++emitters; });
        moving->SurfaceSpawned.Add([&](Vector3) { ++surfaces; });
        while (moving->NextPosition.x < 30.5f) moving->Move(Dt);
        EXPECT_EQ(emitters, spawns.emitters);
        EXPECT_EQ(surfaces, spawns.surfaces);
    }
}

TEST_F(Flight, AnArcLandsOnItsPointAfterOneOverItsSpeed) {
    StartLevel();
    // For an arc the start speed is the share of the course flown in a second, not units: 2 means
    // that it takes 1 / 2 = 0.5 s, whatever the distance.
    const auto arc = Start(R"({"type": "Curve", "startSpeed": 2, "up": 3})", {0, 1, 0}, 0, Vector2(6, 1));
    ASSERT_TRUE(arc->HasCourse);
    float highest = 0;
    while (arc->Elapsed() < 0.5f - Dt / 2) {
        arc->Move(Dt);
        highest = std::max(highest, arc->NextPosition.y);
    }
    // The time is up after 25 steps, but the landing is reported by the step that follows.
    EXPECT_FALSE(arc->IsOnGround());
    arc->Move(Dt);
    EXPECT_NEAR(arc->NextPosition.x, 6, 1e-3f);
    EXPECT_NEAR(arc->NextPosition.y, 1, 1e-3f);
    EXPECT_TRUE(arc->IsOnGround());
    EXPECT_GT(highest, 2.5f);
    EXPECT_NEAR(arc->GetReflectedAngle(), 180, 1e-3f) << "back along the chord";
    // Without a point to land on there is no course to fly.
    EXPECT_FALSE(Start(R"({"type": "Curve", "startSpeed": 2})", {0, 1, 0}, 0)->HasCourse);
}

TEST_F(Flight, AFlightOntoAPointTurnsSlowlyWhileFarAndArrivesWithinOne) {
    StartLevel();
    const auto moving =
        Start(R"({"type": "TargetPosition", "startSpeed": 8, "straightforward": 2, "lifeTime": 9})",
              {0, 1, 0}, 45, Vector2(20, 1));
    moving->Move(Dt);
    EXPECT_GT(moving->Angle, 44.9f) << "it hardly turns at the start";
    // 600 steps are 12 s, longer than the life time of 9 s, so the limit does not cut the flight
    // short.
    for (int pass = 0; pass < 600 && !moving->IsDone; ++pass) moving->Move(Dt);
    ASSERT_TRUE(moving->IsDone) << moving->NextPosition.x << " " << moving->NextPosition.y;
    // The comparison is exact because the flight ends by being set on the point, not merely near
    // it.
    EXPECT_EQ(moving->NextPosition, Vector3(20, 1, 0));
}

TEST_F(Flight, ParriedFlightsThatHaveNoAngleOfTheirOwnTurnBack) {
    StartLevel();
    for (const char* json : {R"({"type": "AutoTarget", "startSpeed": 8})",
                             R"({"type": "Gravity", "startSpeed": 8, "size": [0.3, 0.3, 0]})",
                             R"({"type": "Linear", "startSpeed": 8})"}) {
        SCOPED_TRACE(json);
        const auto moving = Start(json, {0, 3, 0}, 0);
        moving->Move(Dt);
        // The reference is the opposite of the direction after one step. DeltaAngle compares
        // around the circle, so 359 and 1 count as 2 degrees apart.
        const float back = Math::AngleOf(-Vector2(moving->MovingDirection()));
        EXPECT_LE(std::abs(Math::DeltaAngle(moving->GetReflectedAngle(), back)), 10);
        // Dropped before the next Start replaces the description and the transform it was made
        // from.
        moving->Drop();
    }
}

TEST_F(Flight, AThrownFlightComesToRestButKeepsItsPlace) {
    StartLevel();
    const auto moving =
        Start(R"({"type": "Gravity", "startSpeed": 4, "gScale": 2, "size": [0.3, 0.3, 0]})", {0, 1, 0}, 30);
    ASSERT_TRUE(moving->Physical);
    // Gathered over all the steps, since the last of the 8 s are spent at rest and the final state
    // need not tell of a bounce.
    bool bounced = false;
    for (int pass = 0; pass < 400; ++pass) {
        moving->Move(Dt);
        bounced = bounced || moving->Collided();
    }
    EXPECT_TRUE(bounced);
    const Vector3 resting = moving->NextPosition;
    moving->Move(Dt);
    EXPECT_EQ(moving->NextPosition, resting);
    // The box is 0.3 high, so its centre rests 0.15 above the floor at 0.
    EXPECT_NEAR(resting.y, 0.15f, 0.02f) << "its box lies on the floor";
    moving->Drop();
}

/// A loose box, stepped by hand, that counts its hooks.
class Box final : public PhysicalObject {
public:
    // Each tick adds two, one before and one after the physics.
    int Hooks = 0;

private:
    void PrePhysicUpdate(float) override { ++Hooks; }
    void PostPhysicUpdate(float) override { ++Hooks; }
};

struct LooseBody : ProjectileTest {
    Ref<Box> Body(Vector3 at, Vector2 velocity) {
        const Ref<SceneObject> object = SceneObject::Create("Box");
        // Half the box is 0.2, the height of its centre above whatever it rests on.
        object->AddComponent<BoxCollider>().SetSize({0.4f, 0.4f});
        auto body = New<Box>();
        body->Setup(*object, at, false);
        body->Velocity = velocity;
        _objects.push_back(object);
        return body;
    }
    /// One step a frame, as the loop would: one-way platforms are marked frame by frame.
    static void Run(Box& body, float seconds) {
        // Rounds to the nearest count, so that a quotient just under 15 is not cut to 14 steps.
        for (int step = 0; step < static_cast<int>(std::lround(seconds / Dt)); ++step) {
            body.ManualPhysicTick(Dt);
            EngineLoopManager::IncrementFrameNum();
        }
    }
    // Holds the boxes' scene objects until the test ends, since Body returns only the physics
    // part.
    std::vector<Ref<SceneObject>> _objects;
};

TEST_F(LooseBody, BouncesOrLandsByItsSpeedAndSlowsDownOnlyOnTheGround) {
    StartLevel();
    // A fall at 6 bounces and keeps half of both speeds: 2 becomes 1 sideways and 6 becomes 3
    // upwards. A fall at 0.8 is too slow to bounce, so the body lands and keeps its sideways speed
    // in that step.
    const struct {
        float fall;
        bool lands;
        Vector2 after;
    } cases[] = {{-6, false, {1, 3}}, {-0.8f, true, {2, 0}}};
    for (const auto& fall : cases) {
        SCOPED_TRACE(fall.fall);
        // Starts 0.01 above the floor, so even the slow fall, 0.8 * 0.02 = 0.016, touches it
        // within one tick.
        const auto body = Body({0, 0.2f + 0.01f, 0}, {2, fall.fall});
        body->ManualPhysicTick(Dt);
        EXPECT_TRUE(body->Collided);
        EXPECT_EQ(body->IsOnGround, fall.lands);
        EXPECT_NEAR(body->Velocity.x, fall.after.x, 1e-4f);
        EXPECT_NEAR(body->Velocity.y, fall.after.y, 0.05f);
    }

    const auto sliding = Body({4, 0.2f + 0.01f, 0}, {3, -0.5f});
    // 16 ticks, in which friction has to use up the whole speed of 3.
    Run(*sliding, 0.32f);
    EXPECT_EQ(sliding->Velocity.x, 0) << "friction stops it";
    const auto flying = Body({8, 5, 0}, {3, 0});
    Run(*flying, 0.3f);
    EXPECT_EQ(flying->Velocity.x, 3) << "no friction in the air";
}

TEST_F(LooseBody, RisesThroughAPlatformAndLandsOnIt) {
    StartLevel();
    const auto body = Body({15, 1.5f, 0}, {0, 8});
    Run(*body, 0.15f);
    EXPECT_GT(body->ObjectCenter().y, 2.5f) << "through the planks";
    while (body->Velocity.y > 0) Run(*body, Dt);
    // The lowest point is followed for 3 s from the top of the rise, so that sinking through the
    // planks for a moment would show as well.
    float lowest = body->ObjectCenter().y;
    for (int step = 0; step < 150; ++step) {
        Run(*body, Dt);
        lowest = std::min(lowest, body->ObjectCenter().y);
    }
    EXPECT_NEAR(lowest, 2.5f + 0.2f, 0.02f) << "falling back, it is caught by the planks";
}

TEST_F(LooseBody, StopsForGoodFarBelowTheLevelAndKeepsItsHooksWhenPhysicsIsOff) {
    StartLevel();
    const auto lost = Body({0, -6000, 0}, {1, -1});
    lost->ManualPhysicTick(Dt);
    EXPECT_EQ(lost->Velocity, Vector2(0, 0));
    const auto still = Body({0, 4, 0}, {1, 1});
    still->DisablePhysics = true;
    Run(*still, 0.1f);
    EXPECT_EQ(still->ObjectCenter(), Vector3(0, 4, 0));
    // 0.1 s is 5 ticks of two hooks each. The box has a velocity but does not move.
    EXPECT_EQ(still->Hooks, 10);
}

} // namespace
} // namespace Saltwake::World
