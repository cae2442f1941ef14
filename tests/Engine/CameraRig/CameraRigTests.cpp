/*
 * Spawns small scenes in which virtual cameras compete for one view, and checks where that view
 * lands and how much it shows. A test sets up shots and targets, then advances the rig by hand
 * through `After` or by engine frames through `Step`. State carries over within a test: blends,
 * damping and dead zones go on from where the last update left the view, so the order of the calls
 * is part of what is checked.
 */
#include "Engine/CameraRig/CameraConfiner.h"
#include "Engine/CameraRig/CameraNoise.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/CameraRig/TargetGroup.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Engine {
namespace {

struct Rig : EngineTest {
    Ref<SceneObject> View =
        Spawn(R"({"Camera": {}, "CameraRig": {"DefaultBlend": {"Duration": 2, "Easing": "Linear"}}})");
    CameraRig& Driver = Deref(View->GetComponent<CameraRig>());
    Ref<SceneObject> Hero = Spawn("{}");

    VirtualCamera& Shot(std::string_view json) { return Deref(Spawn(json)->GetComponent<VirtualCamera>()); }
    // Zero seconds applies a changed target or priority without letting a blend or damping
    // progress.
    Vector2 After(float seconds) {
        Driver.Update(seconds);
        return View->Position();
    }
    float Size() const { return View->GetComponent<Camera>()->OrthographicSize(); }
};

TEST_F(Rig, BlendsToTheHighestPriorityAndNeverJumpsWhenInterrupted) {
    Shot(R"({"position": [4, 0, -10], "VirtualCamera": {"OrthographicSize": 4}})");
    VirtualCamera& far =
        Shot(R"({"position": [24, 0, -20], "VirtualCamera": {"Priority": 5, "OrthographicSize": 8}})");
    Step();
    EXPECT_EQ(View->Position(), Vector3(4, 0, -10));

    far.SetPriority(15);
    // Halfway through the linear two-second blend: 4 + 20 / 2 = 14, and a size midway between 4
    // and 8.
    EXPECT_EQ(After(1).x, 14);
    EXPECT_EQ(Size(), 6);
    far.SetPriority(5);
    // The way back starts at the interrupted 14, not at 24, and takes two seconds of its own: 14,
    // 9, 4.
    EXPECT_EQ(After(0).x, 14);
    EXPECT_EQ(After(1).x, 9);
    EXPECT_EQ(After(1).x, 4);

    Driver.DefaultBlend = CameraBlend::Cut();
    Driver.SetUpdatedManually(true);
    far.SetPriority(10);
    Step();
    EXPECT_EQ(View->Position().x, 4);
    After(0);
    EXPECT_EQ(View->Position(), far.Pose().Position);

    far.GetSceneObject().Destroy();
    Step();
    EXPECT_EQ(After(0).x, 4);
}

TEST_F(Rig, TrailsItsTargetWhateverTheFrameRateUntilDampingIsCancelled) {
    VirtualCamera& shot =
        Shot(R"({"VirtualCamera": {"Damping": [2, 0], "Offset": [0, 1], "DeadZone": [0, 0.5]}})");
    Hero->SetPosition({100, 0, 0});
    shot.SetFollow(Hero);
    EXPECT_EQ(After(0), Vector2(100, 1));

    Hero->SetPosition({110, 2, 0});
    // Short steps and a long one add up to one second, in which the gap of 10 shrinks to 1.
    // Undamped y heads for 2 + 1 = 3 and stops the dead zone's 0.5 short of it.
    for (int i = 0; i < 50; ++i) After(0.01f);
    EXPECT_NEAR(After(0.5f).x, 109, 1e-3f);
    EXPECT_EQ(View->Position().y, 2.5f);

    Hero->SetPosition({-40, 0, 0});
    shot.CancelDamping();
    // Cancelling passes over the dead zone too, which would have left y at 1.5.
    EXPECT_EQ(After(FrameTime), Vector2(-40, 1));
}

TEST_F(Rig, FramesATargetGroup) {
    VirtualCamera& shot = Shot(R"({"VirtualCamera": {"OrthographicSize": 4, "MaxOrthographicSize": 9}})");
    const Ref<SceneObject> boss = Spawn(R"({"position": [6, 10]})");
    TargetGroup& group = Spawn("{}")->AddComponent<TargetGroup>();
    group.Members = {{Hero, 1, 2}, {boss, 1, 2}};
    shot.SetFollow(&group.GetSceneObject());
    EXPECT_EQ(After(0), Vector2(3, 5));
    // The members span 10 in height plus a radius of 2 at either end, and half of 14 is 7, within
    // the limits of 4 and 9.
    EXPECT_EQ(Size(), 7);

    boss->DestroyNow();
    EXPECT_EQ(After(60), Vector2(0, 0));
    EXPECT_EQ(Size(), 4);
}

TEST_F(Rig, KeepsTheViewInsideAConcaveLevel) {
    const Ref<SceneObject> level =
        Spawn(R"({"PolygonCollider": [[0, 0], [100, 0], [100, 60], [60, 60], [60, 20], [0, 20]]})");
    VirtualCamera& shot = Shot(R"({"VirtualCamera": {"OrthographicSize": 4.5}, "CameraConfiner": {}})");
    shot.GetSceneObject().GetComponent<CameraConfiner>()->BoundingShape = level->GetComponent<Collider>();
    shot.SetFollow(Hero);
    // The view reaches 8 to each side and 4.5 up and down, so a hero at x = -5 gets a view centred
    // on 8.
    const std::pair<Vector2, Vector2> cases[] = {
        {{30, 10}, {30, 10}}, {{-5, 1}, {8, 4.5f}}, {{30, 19}, {30, 15.5f}}, {{61, 59}, {68, 55.5f}}};
    for (const auto& [hero, expected] : cases) {
        Hero->SetPosition({hero, 0});
        EXPECT_LT(glm::distance(After(0), expected), 1e-3f) << hero.x;
    }

    level->SetLocalScale({0.1f, 0.1f, 1});
    // Scaled to 10 by 6, the level cannot hold a view of 16 by 9, which settles on the middle of
    // the level's bounds.
    EXPECT_LT(glm::distance(After(0), Vector2(5, 3)), 1e-3f) << "a level smaller than the view";
}

TEST_F(Rig, TheStandardShakeIsFeltAndLeavesNoTrace) {
    VirtualCamera& shot = Shot(R"({"VirtualCamera": {}, "CameraNoise": "Cameras/6D Shake"})");
    CameraNoise& noise = Deref(shot.GetSceneObject().GetComponent<CameraNoise>());
    EXPECT_EQ(noise.Profile->Name(), "6D Shake");

    noise.AmplitudeGain = 4;
    Bounds swept;
    for (int frame = 0; frame < 12; ++frame) swept = swept.Including(After(FrameTime));
    // The shake has to reach out in all four directions, enough to notice but within bounds.
    for (const float reach : {-swept.min.x, swept.max.x, -swept.min.y, swept.max.y}) {
        EXPECT_THAT(reach, testing::AllOf(testing::Gt(0.03f), testing::Lt(0.2f)));
    }

    noise.AmplitudeGain = 0;
    EXPECT_EQ(After(FrameTime), Vector2());
    EXPECT_EQ(View->Rotation(), 0);
}

} // namespace
} // namespace Saltwake::Engine
