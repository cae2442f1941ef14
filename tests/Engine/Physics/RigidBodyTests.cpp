/*
 * Drives a dynamic body against static colliders and checks where it comes to rest and which
 * collisions are reported. The fixture spawns a walker above y = 0, and each test adds its own
 * ground. Walk steps physics by hand, while the falling test lets the engine's frames do it.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Engine {
namespace {

using testing::ElementsAre;

struct CollisionLog final : Component, ICollisionListener {
    std::vector<std::string> Lines;

    void OnCollisionEnter(const Collision& collision) override { Note('+', collision); }
    void OnCollisionExit(const Collision& collision) override { Note('-', collision); }
    void Note(char sign, const Collision& collision) {
        Lines.push_back(sign + collision.Other->GetSceneObject().Name());
    }
};

struct Bodies : EngineTest {
    // The box is 2 high and offset by 1, so the object's position is at its feet and y = 0 means
    // standing on ground at 0.
    Ref<SceneObject> Walker = Spawn(R"({"name": "Walker", "layer": 20, "position": [0, 1], "RigidBody": {},
                                        "BoxCollider": {"Size": [1, 2], "Offset": [0, 1]}})");
    // Declared after Walker, since members are initialised in order and this one reads it.
    RigidBody& Body = Deref(Walker->GetComponent<RigidBody>());

    void Walk(float speed, int frames) {
        Physics::SetSteppedManually(true);
        for (int i = 0; i < frames; ++i) {
            // Only the sideways speed is set; the vertical one is carried over, so falling goes
            // on.
            Body.SetVelocity({speed, Body.Velocity().y});
            Physics::Step(FrameTime);
        }
    }
};

TEST_F(Bodies, AWalkerCrossesSeamsAtFullSpeedAndStopsAtAWall) {
    for (int x = 0; x < 10; ++x) Spawn(fmt::format(R"({{"position": [{}, -0.5], "BoxCollider": 1}})", x));
    Spawn(R"({"position": [8, 2], "BoxCollider": [1, 4]})");
    Walk(0, 60);
    // 180 frames are three seconds: 1.7 * 3 = 5.1. The next three would lead to 10.2, but the
    // wall's side at 7.5 stops a walker of half width 0.5 at 7.
    Walk(1.7f, 180);
    EXPECT_NEAR(Walker->Position().x, 5.1f, 1e-3f);
    EXPECT_NEAR(Walker->Position().y, 0, 1e-4f);
    Walk(1.7f, 180);
    EXPECT_NEAR(Walker->Position().x, 7, 1e-3f);
}

TEST_F(Bodies, AWalkerClimbsASlopeAndRestsOnIt) {
    Spawn(R"({"PolygonCollider": [[-2, -1], [12, -1], [12, 5], [2, 0], [-2, 0]]})");
    Walk(2, 180);
    Walk(0, 120);
    EXPECT_NEAR(Walker->Position().x, 6, 0.05f);
    // The slope rises 1 in 2 from x = 2 and carries the box's leading corner at 6.5, so the feet
    // are at (6.5 - 2) / 2 = 2.25.
    EXPECT_NEAR(Walker->Position().y, 2.25f, 0.05f);
}

TEST_F(Bodies, OnlySolidCollidersOfCollidingLayersStopAFallAndBothSidesHear) {
    Spawn(R"({"layer": 3, "position": [0, -1], "BoxCollider": 1})");
    Spawn(R"({"position": [0, -3], "BoxCollider": {"IsTrigger": true}})");
    const Ref<SceneObject> plank =
        Spawn(R"({"name": "Plank", "position": [0, -8.05], "BoxCollider": [4, 0.1]})");
    Physics::SetLayersCollide(3, 20, false);
    const CollisionLog& walkerLog = Walker->AddComponent<CollisionLog>();
    const CollisionLog& plankLog = plank->AddComponent<CollisionLog>();

    // At 200 a second a sixtieth covers over 3 units, far more than the plank's 0.1, so a body
    // checked only at the end of each step would pass through.
    Body.SetVelocity({0, -200});
    StepSeconds(1);
    EXPECT_NEAR(Walker->Position().y, -8, 1e-4f);
    EXPECT_THAT(plankLog.Lines, ElementsAre("+Walker"));

    plank->Destroy();
    Step(5);
    EXPECT_THAT(walkerLog.Lines, ElementsAre("+Plank", "-Plank"));
}

} // namespace
} // namespace Saltwake::Engine
