/*
 * Moves the camera, or sets the ship's speed, and checks where background objects end up. Layers
 * take a share of the camera's position, plus the shifts asked for by code. Drifting clouds add
 * the ship's speed to their own and wrap at a boundary. The fixture starts the yard, and the tests
 * place their objects from JSON.
 */
#include "Engine/CameraRig/VirtualCamera.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "World/Game.World/Level/Parallax/ParallaxComponents.h"
#include "tests/World/Level/LevelYardTest.h"

namespace Saltwake::World {
namespace {

class Parallax : public LevelYardTest {
protected:
    void SetUp() override { StartYard(); }
    void MoveCamera(Vector2 position) {
        Get<VirtualCamera>("VirtualCamera").ForcePosition(position);
        // The step lets the layers see the new camera position.
        Step();
    }
};

TEST_F(Parallax, ALayerFollowsTheCameraByItsAffection) {
    MoveCamera({0, 2.5f});
    const Ref<SceneObject> layer =
        Spawn(R"({"position": [10, 1], "ParallaxComponent": {"affectionX": 0.5, "affectionY": 0.2}})");
    Step(2);
    MoveCamera({4, 2.5f});
    // Across, 10 + 0.5 * 4 = 12; in height the share is subtracted, 1 - 0.2 * 2.5 = 0.5.
    EXPECT_NEAR(layer->Position().x, 12, 0.001f);
    EXPECT_NEAR(layer->Position().y, 0.5f, 0.001f);

    // Rising alone, the camera lets the layer ease after it.
    MoveCamera({4, 3.5f});
    EXPECT_GT(layer->Position().y, 0.3f);
    StepSeconds(1);
    EXPECT_NEAR(layer->Position().y, 0.3f, 0.001f);
}

TEST_F(Parallax, AShiftKeepsItsPlaceWhetherTheLayerHasStartedOrNot) {
    MoveCamera({2, 2.5f});
    // As an island behind the ship is shifted in the very frame that makes it.
    const Ref<SceneObject> layer = Spawn(R"({"position": [0, 1], "ParallaxComponent": {"affectionX": 0.5}})");
    // Called before any step, so the shift must survive the layer's start: 0 + 0.5 * 2 + 25 = 26.
    layer->GetComponent<ParallaxComponent>()->ShiftParallaxPosition({25, 0, 0});
    Step(2);
    EXPECT_NEAR(layer->Position().x, 26, 0.001f);
    layer->GetComponent<ParallaxComponent>()->ShiftParallaxPosition({-5, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(layer->Position().x, 21, 0.001f);
}

TEST_F(Parallax, ADriftingCloudWrapsByTheSignOfItsOwnSpeed) {
    GetPlayer().GetChild<Traveling>(BlEntityId::Traveling).SetSpeed(0.2f);
    const Ref<SceneObject> westward = Spawn(
        R"({"position": [0, 5], "ParallaxMovingObject": {"xSpeed": -1, "leftBoundary": -3, "rightBoundary": 30}})");
    const Ref<SceneObject> eastward = Spawn(
        R"({"position": [0, 5], "ParallaxMovingObject": {"xSpeed": 0.5, "leftBoundary": -3, "rightBoundary": 30}})");
    Step(2);
    const float start = westward->Position().x;
    StepSeconds(1);
    EXPECT_NEAR(westward->Position().x - start, -2, 0.05f) << "its own speed and five times the ship's";
    // At 2 per second the cloud has gone 3 to the west by now and has just passed -3.
    StepSeconds(0.5f);
    EXPECT_NEAR(westward->Position().x, 30, 2) << "past the left boundary it comes back at the right";
    StepSeconds(2);
    // 0.5 - 1 = -0.5 per second for 3.5 seconds gives about -1.75.
    EXPECT_LT(eastward->Position().x, -1.5f) << "driven west by the ship, though it would wrap only eastward";
}

} // namespace
} // namespace Saltwake::World
