#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Level/LevelUtil.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/Teleports/EncounterTeleports.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"
#include "tests/Play/Encounter/EncounterGameTest.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {
namespace {

using namespace WorldEncounter;

/// The smugglers' cave, as a ship anchored off Driftwood reaches it: the traps of its last room and the gun
/// of its loft, met with the keys.
class CaveHazardsPlay : public EncounterGameTest {
protected:
    void SetUp() override { EnterCave("smugglers", R"({"traveling": {"x": 19.5, "y": 9.5}})"); }

    void EnterCave(std::string_view point, std::string_view save) {
        EncounterGameTest::SetUp();
        game.WriteSave(GameDriver::NewPlayer(save).ToText());
        EnterEncounter(point);
    }

    int Health() { return Hero().Model().Health(); }

    RoomView& Room(std::string_view key) {
        for (const auto& [room, roomView] : View().Rooms())
            if (room->Description.Key() == key) return *roomView;
        throw std::runtime_error("no room " + std::string(key));
    }

    /// Into the room by its start, with its crew gone, so that what hurts the hero there is the cave itself.
    RoomView& Enter(std::string_view key) {
        RoomView& room = Room(key);
        TeleportParty(View().HeroParty(), Deref(room.GetStartPoint()), room.Room());
        game.Wait(0.5f);
        for (const auto& [model, view] : Locator::Resolve<World::WorldLevelData>()->Enemies) {
            if (view->View() && room.GetRect().Contains(Vector2(view->View()->Position()))) model->Kill(true);
        }
        game.Wait(1);
        return room;
    }

    /// Walks right with the key until the hero stands past `x`.
    void WalkTo(float x) {
        InputSimulator::KeyDown("D");
        game.WaitUntil("the hero's walk", [&] { return HeroPosition().x > x; }, 5);
        InputSimulator::KeyUp("D");
        game.Wait(0.2f);
    }
};

TEST_F(CaveHazardsPlay, TheLastRoomsTrapsHurtTheHeroAndItsRockStaysFallenAfterAReload) {
    RoomView& stair = Enter("caveStair");
    SceneObject& rock = Deref(stair.GetSceneObject().Find("Hazards/Rock"));
    ASSERT_TRUE(rock.IsActive());

    // Under the rock, which drops a moment later.
    int health = Health();
    WalkTo(rock.Position().x - 0.3f);
    game.Screenshot("Hazards/CaveRock");
    game.Wait(1.5f);
    EXPECT_FALSE(rock.IsActive());
    EXPECT_LT(Health(), health) << "the rock";
    const std::string rockKey = World::LevelUtil::HazardKey("FR", rock.Position());
    EXPECT_TRUE(SaveDataService::CheckKey("Encounter", std::to_string(Running().Hash()), rockKey));

    // Into the spikes, which spring within their cycle of three seconds.
    health = Health();
    WalkTo(Deref(stair.GetSceneObject().Find("Hazards/Spikes")).Position().x - 0.3f);
    game.Screenshot("Hazards/CaveSpikes");
    game.Wait(3.2f);
    EXPECT_LT(Health(), health) << "the spikes";

    // Onto the grate, which flares for two seconds in four and a half.
    health = Health();
    WalkTo(Deref(stair.GetSceneObject().Find("Hazards/Grate")).Position().x - 0.3f);
    game.Wait(4.6f);
    game.Screenshot("Hazards/CaveGrate");
    EXPECT_LT(Health(), health) << "the grate";

    // The game quit and begun again comes back to the same cave, whose rock has fallen.
    const int hash = Running().Hash();
    game.Start();
    game.Begin();
    ASSERT_EQ(Running().Hash(), hash);
    EXPECT_FALSE(Deref(Room("caveStair").GetSceneObject().Find("Hazards/Rock")).IsActive());
}

TEST_F(CaveHazardsPlay, TheLoftsGunFiresAtTheHeroWhoClimbsIntoIt) {
    RoomView& loft = Enter("caveLoft");
    const int health = Health();
    game.Wait(3);
    game.Screenshot("Hazards/CaveTurret");
    EXPECT_LT(Health(), health) << "its rivets struck";
    EXPECT_TRUE(Deref(loft.GetSceneObject().Find("Hazards/Turret")).IsActive());
}

/// The lighthouse's cave, with the mage, who can soar, as the party.
class CaveDraughtPlay : public CaveHazardsPlay {
protected:
    void SetUp() override {
        EnterCave("lighthouse", R"({"traveling": {"x": 26.5, "y": 34.5}, "heroes": {"mage": {"status": 1}},
                                    "hero-parties": {"0": {"set": ["heroes.mage", "", ""]}}})");
    }
};

TEST_F(CaveDraughtPlay, TheShaftsDraughtLiftsASoaringMageToItsLedge) {
    RoomView& shaft = Enter("caveShaft");
    const SceneObject& draught = Deref(shaft.GetSceneObject().Find("Updraught"));
    WalkTo(draught.Position().x - 0.3f);
    const float floor = HeroPosition().y;
    float highest = floor;
    InputSimulator::KeyDown("Space");
    for (float time = 0; time < 4; time += 0.1f) {
        game.Wait(0.1f);
        highest = std::max(highest, HeroPosition().y);
        if (time > 2.4f && time < 2.5f) game.Screenshot("Hazards/CaveDraught");
    }
    InputSimulator::KeyUp("Space");
    EXPECT_GT(highest - floor, 6) << "carried far above a jump";
}

} // namespace
} // namespace Saltwake::Play
