/*
 * Puts a real hero into the yard and lets traps, platforms, cameras and backdrop act on him. Each
 * test starts the yard in `SetUp`, sets the party down at a spot, then walks by simulated keys or
 * moves the hero directly and lets time pass. The results are read from the hero's position and
 * health, the hazard components, the recorded shots and the save data. Many waits are chosen to
 * fall just before or after a moment when something must happen, so they depend on the timings of
 * the level.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/CameraRig/CameraConfiner.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Physics/Collider.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Level/Cameras/LevelCameras.h"
#include "World/Game.World/Level/Hazards/LevelHazards.h"
#include "World/Game.World/Level/Platforms/MovingPlatformComponent.h"
#include "World/Game.World/Level/Surfaces/SurfaceView.h"
#include "tests/World/Level/LevelYardTest.h"

namespace Saltwake::World {
namespace {

namespace S = HeroStateNames;

class HeroInTheYard : public LevelYardTest {
protected:
    void SetUp() override { StartYard(); }

    Vector3 HeroAt() const { return HeroView().View()->Position(); }
    int Health() const { return HeroView().Model().Health(); }
    // Starts a new encounter without touching the level. A test that needs the level to begin
    // inside the encounter has to leave and start it again.
    Encounter& Enter() {
        Encounter& encounter =
            GetPlayer().GetChild<EncounterCollection>(BlEntityId::Encounters)["tutorial"].AddChild();
        GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).StartEncounter(encounter, true);
        return encounter;
    }
    void Walk(std::string_view key, float seconds) { Hold(key, seconds); }
    const SurfaceDescription& Surface(std::string_view key) const {
        return CastTo<SurfaceDescription>(
            GetPlayer().GetDataSources().GetChild(BlEntityId::Surfaces).GetChild(key));
    }
};

TEST_F(HeroInTheYard, SpikesSpringTogetherAndHurtTheHero) {
    StartParty(Spot("Start"));
    const auto& main = Get<BoxCollider>("Traps/Spikes/Trap1/Spikes");
    EXPECT_FALSE(Find("Traps/Spikes/Trap2/Spikes").GetComponent<BoxCollider>()->IsEnabled())
        << "one box for all three";
    // The box of the first trap is stretched over all three, so the hero is struck by one collider
    // instead of three.
    EXPECT_NEAR(main.WorldBounds().Width(), 2.9f, 0.01f);

    InputSimulator::KeyDown("D");
    StepUntil([&] { return HeroAt().x > 5.5f; }, 3);
    InputSimulator::KeyUp("D");
    // Read after the walk, so that only harm taken while standing on the spikes counts.
    const int health = Health();
    StepSeconds(3.2f);
    EXPECT_LT(Health(), health);
    Look("Level/Spikes", {6, 1.5f}, 3);
}

TEST_F(HeroInTheYard, TheRaftCarriesTheHeroOnceForEachStepOntoIt) {
    // Set down just above the raft, so that he steps onto it and sets it off.
    StartParty(Spot("Raft") + Vector3(0, 0.02f, 0));
    auto& raft = Get<MovingPlatformComponent>("Traps/Raft");
    StepSeconds(0.2f);
    EXPECT_TRUE(raft.IsMoving());
    StepUntil([&] { return !raft.IsMoving(); }, 6);
    EXPECT_NEAR(HeroAt().x, 26, 0.3f);
    Look("Level/HeroOnRaft", {26, 1.5f}, 4);
    StepSeconds(1);
    EXPECT_FALSE(raft.IsMoving()) << "standing on it still gives no second ride";

    // He has to leave the raft for the next contact to count as a new step onto it.
    Walk("D", 0.6f);
    EXPECT_GT(HeroAt().x, 27.5f);
    StepSeconds(0.5f);
    Walk("A", 0.5f);
    StepSeconds(0.3f);
    EXPECT_TRUE(raft.IsMoving()) << "stepping back on rides again";
    // The flag turns when a ride begins, not when it ends: it is already true here, with the raft
    // still on its way back, and it is false in the next test while the raft is still coming.
    EXPECT_TRUE(raft.InFirstPosition());
}

TEST_F(HeroInTheYard, TheFarCallPlateFetchesTheRaft) {
    // The hero stands on the plate and not on the raft, so the raft has to set off without a
    // rider.
    StartParty(Find("Traps/CallEast").Position());
    auto& raft = Get<MovingPlatformComponent>("Traps/Raft");
    StepSeconds(0.5f);
    EXPECT_TRUE(raft.IsMoving());
    EXPECT_FALSE(raft.InFirstPosition());
}

TEST_F(HeroInTheYard, APressureBridgeFoldsUpUnderTheHeroAWhileAfterItIsPressed) {
    // Gives the bridge time to come down before the hero is put on it.
    StepSeconds(0.6f);
    StartParty(Spot("PressBridge"));
    StepSeconds(0.2f);
    EXPECT_NEAR(HeroAt().y, 0, 0.05f) << "let down until pressed";
    Look("Level/PressBridge", {65, 1.5f}, 3.5f);
    // With the 0.2 seconds above this makes 2.6 since the hero was set down, and the next wait
    // makes 3.6. The bridge has to fold between the two.
    StepSeconds(2.4f);
    EXPECT_NEAR(HeroAt().y, 0, 0.05f) << "still down, 2.5 s after the press";
    StepSeconds(1);
    EXPECT_LT(HeroAt().y, -2) << "folded up under the hero";
}

TEST_F(HeroInTheYard, PlatformsLeaveTheHeroAloneOnceTheLevelShutsDown) {
    StepSeconds(0.6f);
    StartParty(Spot("Raft") + Vector3(0, 0.02f, 0));
    // Set before the wait in which the raft would otherwise begin its ride.
    Level().IsDestroying = true;
    StepSeconds(0.2f);
    EXPECT_FALSE(Get<MovingPlatformComponent>("Traps/Raft").IsMoving());

    HeroView().View()->SetPosition(Spot("PressBridge"));
    // As long as all the waits of the pressure bridge test together, after which a pressed bridge
    // had dropped the hero.
    StepSeconds(3.6f);
    EXPECT_NEAR(HeroAt().y, 0, 0.05f) << "a bridge that nobody pressed stays down";
}

TEST_F(HeroInTheYard, APoundBreaksAWeakFloorThatStaysBrokenInTheEncounter) {
    // The level already runs when the encounter starts and is not restarted, so the floor must
    // find the encounter at the moment it breaks.
    const Encounter& encounter = Enter();
    StartParty(Spot("WeakFloor"));
    // Brine poured on the planks goes down with them; a fixed patch stays.
    Enemy& spitter = GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies)["deckhand"].AddChild();
    // The two patches lie equally far from the pound, one on either side, so distance cannot be
    // what parts them.
    const auto brine = New<SurfaceView>(&spitter, Surface("brine"), Spot("WeakFloor") + Vector3(-1, 0, 0));
    brine->Create();
    const auto fire = New<FixedSurfaceView>(&spitter, Surface("fire"), Spot("WeakFloor") + Vector3(1, 0, 0));
    fire->Create();
    // A jump first, then a moment to gain height. Space pressed again with S held turns the jump
    // into a pound, which the state check confirms before the floor is looked at.
    Hold("Space", 0.15f);
    StepSeconds(0.25f);
    InputSimulator::KeyDown("S");
    Hold("Space", 0.1f);
    EXPECT_TRUE(IsIn(S::HeroLanding));
    StepSeconds(1.5f);
    InputSimulator::KeyUp("S");
    EXPECT_TRUE(Get<DestructibleFloorComponent>("Traps/WeakFloor").IsBroken());
    EXPECT_LT(HeroAt().y, -3.5f) << "down in the pit";
    Look("Level/Pounded", {36.5f, -1}, 4);
    EXPECT_TRUE(SaveDataService::CheckKey("Encounter", std::to_string(encounter.Hash()), "DF36_0"));
    EXPECT_FALSE(brine->Alive());
    EXPECT_TRUE(fire->Alive());
}

TEST_F(HeroInTheYard, ARockFallsOnceTheHeroIsUnderItAndIsGoneForGood) {
    const Encounter& encounter = Enter();
    LeaveLevel();
    StartLevel("LevelYard");
    StartParty(Spot("Rock") + Vector3(-4, 0, 0));
    RecordShots();
    const auto& rock = Get<FallingRockComponent>("Traps/Rock");
    ASSERT_TRUE(rock.IsArmed());
    // The watched area reaches from the ground up to the rock, which hangs at 6.5.
    EXPECT_FLOAT_EQ(rock.WatchedArea().min.y, 0);
    EXPECT_FLOAT_EQ(rock.WatchedArea().max.y, 6.5f);

    Walk("D", 0.6f);
    EXPECT_FALSE(std::ranges::any_of(Shots, [](const Shot& shot) { return shot.Emitter == "fallingRock"; }))
        << "it waits a moment";
    // The rock is saved as fallen when it is set off, before it drops. Its place (42, 6.5) is cut
    // to 42 and 6 in the key.
    EXPECT_TRUE(SaveDataService::CheckKey("Encounter", std::to_string(encounter.Hash()), "FR42_6"));
    Walk("A", 0.6f);
    // `RecordShots` listens to the turret as well, so its shots are dropped before counting.
    std::erase_if(Shots, [](const Shot& shot) { return shot.Emitter != "fallingRock"; });
    ASSERT_EQ(Shots.size(), 1u) << "the hero ran, but the rock falls all the same";
    EXPECT_EQ(Shots[0].From, Vector3(42, 6.5f, 0));
    // Angles are in degrees, with 270 pointing straight down and 180 to the west, as the turret
    // test shows.
    EXPECT_FLOAT_EQ(Shots[0].Angle, 270);
    EXPECT_FALSE(Find("Traps/Rock").IsActive());

    LeaveLevel();
    StartLevel("LevelYard");
    StartParty(Spot("Start"));
    EXPECT_FALSE(Find("Traps/Rock").IsActive()) << "fallen on an earlier visit";
}

TEST_F(HeroInTheYard, ARockFallsOnAHeroWhoStaysUnderIt) {
    StartParty(Spot("Rock"));
    const int health = Health();
    // Short enough to catch the rock on its way down for the picture; the second after it lets the
    // rock land.
    StepSeconds(0.75f);
    Look("Level/RockFalls", {42, 3.5f}, 4.5f);
    StepSeconds(1);
    EXPECT_FALSE(Find("Traps/Rock").IsActive());
    EXPECT_LT(Health(), health);
}

TEST_F(HeroInTheYard, TheTurretFiresAlongItsBarrelEveryTwoSecondsWhileTheHeroIsNear) {
    StartParty(Spot("Start"));
    RecordShots();
    StepSeconds(4);
    EXPECT_TRUE(Shots.empty()) << "52 units away";

    HeroView().View()->Root->SetPosition(Spot("Turret"));
    // At one shot every two seconds, exactly two shots in 4.9 seconds mean that the first did not
    // come at once, but between 0.9 and 2.9 seconds after the hero arrived.
    StepSeconds(4.9f);
    ASSERT_EQ(Shots.size(), 2u);
    EXPECT_EQ(Shots[0].Emitter, "levelTurret");
    EXPECT_FLOAT_EQ(Shots[0].Angle, 180) << "it faces west";
    EXPECT_LT(Health(), HeroView().Model().MaxHealth()) << "its rivets struck";
    Look("Level/Turret", {50, 2}, 4);
}

TEST_F(HeroInTheYard, TheLookoutHandsTheViewToItsCameraAfterTwoSeconds) {
    StartParty(Spot("Lookout") + Vector3(-5, 0, 0));
    const auto& main = Get<VirtualCamera>("VirtualCamera");
    const auto& lookout = Get<VirtualCamera>("LookoutCamera");
    const auto& zone = Get<CameraObservationZoneComponent>("Traps/Lookout");

    HeroView().View()->Root->SetPosition(Spot("Lookout"));
    // Neither visit lasts two seconds, but 1.5 and 0.6 make 2.1. The second spent at the rock in
    // between must neither count nor wipe out the first visit.
    StepSeconds(1.5f);
    HeroView().View()->Root->SetPosition(Spot("Rock"));
    StepSeconds(1);
    EXPECT_FALSE(zone.IsSwitched());
    HeroView().View()->Root->SetPosition(Spot("Lookout"));
    StepSeconds(0.6f);
    EXPECT_TRUE(zone.IsSwitched()) << "the visits add up";
    // The two cameras trade priorities, and the main one has its 15 back as soon as the hero
    // leaves the zone.
    EXPECT_EQ(lookout.Priority(), 15);
    EXPECT_EQ(main.Priority(), 5);
    const Collider* bounds = Find("CameraBounds").GetComponent<PolygonCollider>();
    // The lookout camera must be confined to the same bounds as the level.
    EXPECT_EQ(lookout.GetSceneObject().GetComponent<CameraConfiner>()->BoundingShape.Get(), bounds);
    StepSeconds(1);
    Screenshot("Level/Lookout");

    HeroView().View()->Root->SetPosition(Spot("Rock"));
    // Two frames are enough: going back has no delay, unlike the switch to the lookout.
    Step(2);
    EXPECT_FALSE(zone.IsSwitched());
    EXPECT_EQ(main.Priority(), 15);
}

TEST_F(HeroInTheYard, TheSurfIsHeardOnlyNearTheShore) {
    StartParty(Spot("Start"));
    StepSeconds(0.5f);
    EXPECT_FALSE(Find("Traps/Surf").IsActive());
    // The limit lies at 30 units. The near distance comes first, so the surf is seen to switch on
    // from silence and then off again.
    for (const auto& [distance, heard] : {std::pair{29.9f, true}, std::pair{30.05f, false}}) {
        HeroView().View()->Root->SetPosition(Find("Traps/Surf").Position() - Vector3(distance, 0, 0));
        StepSeconds(0.3f);
        EXPECT_EQ(Find("Traps/Surf").IsActive(), heard) << distance;
    }
}

TEST_F(HeroInTheYard, TheMistScrollsWithTheCamera) {
    StartParty(Spot("Start"));
    const auto& mist = Get<HSVMaterialComponent>("Backdrop/Mist");
    for (const float x : {0.f, 12.5f, -3.f}) {
        Get<VirtualCamera>("VirtualCamera").ForcePosition({x, 2.5f});
        Step(2);
        const float cameraX = Find("Camera").Position().x;
        // Uses the x the camera really has, which need not be the one asked for. At 12.5 the
        // offset would be -0.1, and at -3 it would be 0.024, so the sign turns with the side.
        EXPECT_FLOAT_EQ(mist.UvOffset.x, -std::fmod(cameraX * 0.008f, 1.f)) << x;
    }
}

} // namespace
} // namespace Saltwake::World
