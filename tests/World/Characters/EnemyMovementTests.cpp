/*
 * Drives enemies of the kinds Simple, Fixed and Flying against the level's geometry and checks
 * where they end up. A test gets its view from Start, writes the controller's velocity directly,
 * lets the loop step, then reads position and contact flags back. Start comes first because it
 * sets up the player data and the level that the enemy is spawned into. The expected coordinates
 * depend on the layout of the shared level, so shifting a wall, floor or plank there changes the
 * numbers here.
 */
#include "Base/Strings.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "World/Game.World/Characters/Npcs/FlyingEnemyController.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

struct EnemyMovement : WorldTest {
    /// A deckhand that moves as the given type does.
    CharacterView& Start(std::string_view type, Vector3 position) {
        StartPlayer(Strings::Replace(R"({"^enemies": {"deckhand": {"type": "TYPE"}}})", "TYPE", type));
        StartLevel();
        return SpawnEnemy("deckhand", position);
    }

    /// Keeps the speed up, as a behaviour action would.
    void Walk(CharacterView& enemy, float speed, float seconds, FunctionRef<void()> eachFrame = [] {}) {
        // The speed is written again before each step because braking eats it otherwise. The
        // callback runs after the step, so it sees the position which that step produced.
        for (float time = 0; time < seconds; time += FrameTime) {
            enemy.Controller()->Velocity.x = speed;
            Step();
            eachFrame();
        }
    }

    static Vector3 PlaceOf(const CharacterView& enemy) { return enemy.View()->Position(); }
};

TEST_F(EnemyMovement, AWalkerFallsOntoTheFloorAndStopsAtAWall) {
    CharacterView& enemy = Start("Simple", {38, 6, 0});
    EXPECT_NEAR(enemy.Controller()->DistanceToFloor, 6, 0.1f);
    StepSeconds(1.5f);
    EXPECT_TRUE(enemy.Controller()->IsOnGround);
    EXPECT_NEAR(PlaceOf(enemy).y, 0, 0.001f);

    // Unhindered, speed 20 for half a second would carry the walker 10 units, from 38 to about 48.
    // The stop at 39.6 is therefore the wall's work and not the end of the walk.
    Walk(enemy, 20, 0.5f);
    EXPECT_NEAR(PlaceOf(enemy).x, 39.6f, 0.001f);
    EXPECT_TRUE(enemy.Controller()->HasHorizontalCollision);

    // Set once and not through Walk, so nothing renews it. The comparison below is exact: a brake
    // that took off a fixed amount without stopping at zero would leave a small positive speed.
    enemy.Controller()->Velocity.x = -1;
    StepSeconds(0.3f);
    EXPECT_EQ(enemy.Controller()->Velocity.x, 0) << "braking never reverses";
}

TEST_F(EnemyMovement, AWalkerKeepsToTheGroundOverAHill) {
    CharacterView& enemy = Start("Simple", {22, 0, 0});
    float highest = 0;
    int framesInAir = 0;
    // At speed 3 for 5.3 seconds the walk is about 15.9 units long, from 22 to nearly 38, which
    // takes it over the hill and back down to height 0.
    Walk(enemy, 3, 5.3f, [&] {
        highest = std::max(highest, PlaceOf(enemy).y);
        framesInAir += !enemy.Controller()->IsNearGround;
    });
    EXPECT_NEAR(highest, 2, 0.001f);
    EXPECT_GT(PlaceOf(enemy).x, 37);
    EXPECT_NEAR(PlaceOf(enemy).y, 0, 0.001f);
    EXPECT_LT(framesInAir, 10);
}

TEST_F(EnemyMovement, PlanksLetAJumperThroughAndRockDoesNot) {
    CharacterView& enemy = Start("Simple", {15, 0, 0});
    enemy.Controller()->Velocity.y = 12;
    StepSeconds(1.5f);
    EXPECT_NEAR(PlaceOf(enemy).y, 2.5f, 0.001f);
    EXPECT_TRUE(enemy.Controller()->InAirColliders.IsEmpty());

    enemy.View()->SetPosition({95, 0, 0});
    enemy.Controller()->Velocity.y = 12;
    // Stops at the first frame that touches the ceiling, since gravity would pull the body away
    // again during a fixed wait. The position is that of the feet, so it halts at 1.2.
    StepUntil([&] { return enemy.Controller()->IsNearCeil; }, 1);
    EXPECT_NEAR(PlaceOf(enemy).y, 3 - 1.8f, 0.001f);
    EXPECT_EQ(enemy.Controller()->Velocity.y, 0);
}

TEST_F(EnemyMovement, APlatformCarriesItsRiderButNotOneWhoIsInTheAir) {
    CharacterView& enemy = Start("Simple", {0, 3, 0});
    const auto planks = Place("Terrain/Platform", {-2, 2, 0});
    StepSeconds(0.5f);
    const auto movePlanks = [&] { planks->SetPosition(planks->Position() + Vector3(0.5f, 0, 0)); };

    movePlanks();
    Step();
    EXPECT_FLOAT_EQ(PlaceOf(enemy).x, 0.5f);

    // The planks move a second time while the rider is in its jump, which brings their shift to 1.
    // The rider lands on them again with x still at 0.5.
    enemy.Controller()->Velocity.y = 8;
    StepSeconds(0.2f);
    movePlanks();
    StepSeconds(1);
    EXPECT_NEAR(PlaceOf(enemy).y, 2.25f, 0.001f);
    EXPECT_FLOAT_EQ(PlaceOf(enemy).x, 0.5f);
}

TEST_F(EnemyMovement, ProbesFindNothingWhenTheyAreAbsentOrSwitchedOff) {
    CharacterView& enemy = Start("Simple", {});
    CharacterControllerBase& controller = *enemy.Controller();
    const auto floorHits = [&](int group) {
        return controller.FindCollisions(group, CharacterCommonLogic::FloorMask, {RaycastSide::Down}).size();
    };
    EXPECT_EQ(floorHits(RaycastGroupIdx::Common), 2u);
    EXPECT_EQ(floorHits(RaycastGroupIdx::Ladder), 0u);

    enemy.View()->GetRaycastsGroup(RaycastGroupIdx::Common)->SetActive(false);
    EXPECT_EQ(floorHits(RaycastGroupIdx::Common), 0u);

    controller.DisableCollisions = true;
    EXPECT_EQ(floorHits(RaycastGroupIdx::InclinedSurface), 0u);
    EXPECT_EQ(CharacterCommonLogic::GetColliderBelow(enemy), nullptr);
}

TEST_F(EnemyMovement, AMovementBoxIsFoundByItsIndexAndOneThatTheTemplateLacksIsAnError) {
    CharacterView& enemy = Start("Simple", {});
    const CharacterViewMappingBase& view = *enemy.View();
    EXPECT_EQ(view.GetCollider(ColliderIdx::Common).GetSceneObject().Name(), "MoveCollider");
    EXPECT_EQ(view.GetCollider(ColliderIdx::Push).GetSceneObject().Name(), "PushCollider");
    EXPECT_EQ(&view.GetActiveCollider(), &view.GetCollider(ColliderIdx::Common));
    for (const int lacking : {ColliderIdx::Slide, -1, 7})
        EXPECT_THROW(view.GetCollider(lacking), KeyNotFoundError) << lacking;
}

TEST_F(EnemyMovement, AFixedEnemySpringsBackEvenInLongFrames) {
    CharacterView& enemy = Start("Fixed", {0, 1.5f, 0});
    EXPECT_EQ(PlaceOf(enemy).y, 0);

    // The scale of 6 stretches a sixtieth of a second to 0.1, the last factor below: 5 * 0.4 * 0.1
    // = 0.2. A spring that overshoots in such long frames would not settle at the origin.
    EngineLoopManager::GetLoopTime(CustomLoops::Npc)->SetCustomTimeScale(6);
    enemy.Controller()->Velocity = {5, 5};
    Step();
    EXPECT_NEAR(PlaceOf(enemy).x, 5 * 0.4f * 0.1f, 0.001f);
    Step(30);
    EXPECT_NEAR(glm::length(PlaceOf(enemy)), 0, 0.001f);
}

TEST_F(EnemyMovement, AFlyerCoastsToAStopAndSwaysWhileItHovers) {
    CharacterView& enemy = Start("Flying", {0, 3, 0});
    auto& flyer = Deref(Cast<FlyingEnemyController>(enemy.Controller()));
    flyer.Velocity = {2, -5};
    flyer.IsSpinning = true;
    StepSeconds(1.5f);
    EXPECT_EQ(flyer.Velocity, Vector2());
    EXPECT_GT(PlaceOf(enemy).y, 2.5f);
    const Vector3 sway = enemy.View()->RootView->LocalPosition();
    // Dividing by the half-axes 0.25 and 0.5 maps the sway's ellipse onto the unit circle, so the
    // length is 1 at whatever phase the wait ends. An offset of (0.25, 0), for example, becomes
    // (1, 0).
    EXPECT_NEAR(glm::length(Vector2(sway) / Vector2(0.25f, 0.5f)), 1, 0.001f);
    EXPECT_NEAR(enemy.View()->HealthBar->LocalPosition().x, sway.x, 0.001f);

    flyer.IsSpinning = false;
    StepSeconds(0.55f);
    EXPECT_EQ(enemy.View()->RootView->LocalPosition(), Vector3());
}

} // namespace
} // namespace Saltwake::World
