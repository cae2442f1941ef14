/*
 * Checks smaller parts of a level: how platforms pass on their movement, how an updraught lifts a
 * soaring hero, and how components save a mark or react to dialogs. The platform test drives a
 * `PlatformCollection` by hand, without a hero, while the updraught test plays a real jump with a
 * held key. The last test raises the dialog events itself, so no dialog has to be opened.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Physics/Collider.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"
#include "World/Game.World/Level/PlatformCollection.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

struct LevelMarkers : WorldTest {
    LevelMarkers() : WorldTest(DisplayMode::Offscreen) {}
};

TEST_F(LevelMarkers, APlatformCarriesWhatStandsOnItByHowFarItMoved) {
    StartLevel();
    const Ref<SceneObject> raft = Spawn(R"({"position": [2, 0], "BoxCollider": [2, 0.25]})");
    const Ref<SceneObject> beam = Spawn(R"({"position": [5, 0], "BoxCollider": [2, 0.25]})");
    auto* raftCollider = raft->GetComponent<Collider>();
    auto* beamCollider = beam->GetComponent<Collider>();
    PlatformCollection platforms;

    // Notes where the raft is now, at x = 2. Setting the same collider again after the move leaves
    // that note alone, so the offset is 2.3 - 2 = 0.3. Reading the offsets moves the note forward,
    // which is why the next reading gives zero.
    platforms.SetPlatform(PlatformType::Floor, raftCollider);
    raft->SetPosition({2.3f, 0, 0});
    platforms.SetPlatform(PlatformType::Floor, raftCollider);
    EXPECT_NEAR(platforms.CalcOffsets().x, 0.3f, 1e-5f) << "recording it again kept where it was";
    EXPECT_EQ(platforms.CalcOffsets(), Vector2(0, 0));

    // A climb onto the beam: that slot starts counting now, while the floor goes on counting.
    raft->SetPosition({2.5f, 0, 0});
    // The raft has gone from 2.3 to 2.5 since the last reading, and the beam has not moved since
    // it was recorded, so the sum is 0.2.
    platforms.SetPlatform(PlatformType::Climb, beamCollider);
    EXPECT_NEAR(platforms.CalcOffsets().x, 0.2f, 1e-5f);

    platforms.SetPlatform(PlatformType::Climb, nullptr);
    // Another collider in the slot starts from its own place, so the gap between raft and beam
    // does not count as movement. Only the rise of the beam by 1 does.
    platforms.SetPlatform(PlatformType::Floor, beamCollider);
    beam->SetPosition({5, 1, 0});
    EXPECT_NEAR(platforms.CalcOffsets().y, 1, 1e-5f);
    EXPECT_TRUE(platforms.Check(PlatformType::Floor, beamCollider));
    EXPECT_FALSE(platforms.Check(PlatformType::Floor, nullptr));
    EXPECT_FALSE(platforms.Check(PlatformType::Climb, raftCollider));
}

TEST_F(LevelMarkers, AnUpdraughtLiftsASoaringHeroToItsTop) {
    // The party is the mage alone, as this test needs a hero who can soar.
    StartPlayer(
        "{}",
        R"({"heroes": {"mage": {"status": 1}}, "hero-parties": {"0": {"set": ["heroes.mage", "", ""]}}})");
    StartLevel();
    StartParty(Spot("Updraught"));
    float highest = 0;
    bool soared = false;
    InputSimulator::KeyDown("Space");
    // Space stays down for all four seconds. The greatest height is kept frame by frame, because
    // the last one need not be the highest.
    for (float now = 0; now < 4; now += FrameTime) {
        Step();
        highest = std::max(highest, HeroView().View()->Position().y);
        // The hero passes through other states as well, for which the cast gives null and nothing
        // is asked.
        if (const auto* jump = As<JumpState>(HeroControl().GetFsm().Current()))
            soared = soared || jump->Soaring();
    }
    Screenshot("Level/Updraught", {88, 6}, 6);
    InputSimulator::KeyUp("Space");
    EXPECT_TRUE(soared);
    // The draught is eleven units high, of which the top two are its edge.
    EXPECT_GT(highest, 7);
    EXPECT_LT(highest, 11);
}

TEST_F(LevelMarkers, AStagedMarkRemembersItsKeyAndAWatcherStepsAsideForADialog) {
    StartLevel();
    Spawn(R"({"TutorialSaveDataComponent": {"sectionKey": "Global", "primaryKey": "Tutorial", "key": "pier",
              "value": "seen"}})");
    const Ref<SceneObject> crowd =
        Spawn(R"({"DialogWatcherComponent": {"hideOnDialogStart": true, "showOnDialogFinish": true}})");
    const Ref<SceneObject> stays = Spawn(R"({"DialogWatcherComponent": {"hideOnDialogStart": false}})");
    // One frame is enough for the component to write its value; nothing else sets it off.
    Step();
    EXPECT_EQ(Game::SaveDataService::ReadKey("Global", "Tutorial", "pier"), "seen");

    GEvent::Call(DialogComponentBase::Start);
    EXPECT_FALSE(crowd->IsActive());
    EXPECT_TRUE(stays->IsActive());
    GEvent::Call(DialogComponentBase::Finish);
    EXPECT_TRUE(crowd->IsActive());
    stays->Destroy();
    crowd->Destroy();
    // Raised once more after both watchers are destroyed. There is nothing to compare: the call
    // just has to get through without reaching them.
    GEvent::Call(DialogComponentBase::Start);
}

} // namespace
} // namespace Saltwake::World
