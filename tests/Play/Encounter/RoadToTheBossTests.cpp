/*
 * Plays one long road through the game with keys and taps alone, from a written save to the loot.
 * The walk along the strand is steered here, inside the condition of a wait, while LighthouseWalk
 * crosses the cave and calls back around the boss fight. The callbacks must be set before the
 * crossing begins. At the end the victory window, the picked rewards and the map point are
 * checked.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/Boss/RoomBossComponent.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Support/Lighthouse.h"
#include "tests/Shell/Support/PooledSounds.h"

namespace Saltwake::Play {
namespace {

/// A player's road with nothing but the keys and taps: from the start screen ashore at Beacon Head, along the
/// strand into the lighthouse's cave, room by room down to the drowned archer, and out by the lamp with the
/// loot.
class RoadToTheBoss : public GameTest {
protected:
    // Built from the game of the base class, which exists before this member does.
    LighthouseWalk road{game};
    Vector3 HeroPosition() { return road.HeroPosition(); }
    World::CharacterView* Foe() { return road.Foe(); }
    void Fight() { road.Fight(); }
};

TEST_F(RoadToTheBoss, FromTheStartScreenThroughTheLighthouseToTheBossTheVictoryAndTheLoot) {
    // The ship lies off Beacon Head, with a crew of three that has seen many fights.
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 26.5, "y": 34.5},
        "heroes": {"captain": {"status": 1, "exp": 46500}, "tinker": {"status": 1, "exp": 46500},
                   "samurai": {"status": 1, "exp": 46500}},
        "hero-parties": {"0": {"set": ["heroes.captain", "heroes.tinker", "heroes.samurai"]}}})")
                       .ToText());
    game.Start();
    game.Begin();

    // The boat at the stern rows ashore.
    game.TakeTheBoat(SectionName::Location);

    // East along the strand, through its guards, to the cave's mouth.
    InputSimulator::KeyDown("D");
    float lastX = HeroPosition().x;
    game.WaitUntil(
        "the cave's mouth",
        [&] {
            // Tested before the step back below, so a hero at 72.8 with the button shown has
            // arrived, while one at 73.4 has gone too far and is sent back with a short press of
            // A.
            if (std::abs(HeroPosition().x - 72) < 1 && game.IsShown("EnterInteractiveObjectButton/Button"))
                return true;
            if (HeroPosition().x > 72.5f) {
                InputSimulator::KeyUp("D");
                game.PressKey("A", 0.1f);
                InputSimulator::KeyDown("D");
            }
            // The walking key is let go for the fight and pressed again after it, so that the hero
            // does not keep running east meanwhile.
            if (Foe()) {
                InputSimulator::KeyUp("D");
                Fight();
                InputSimulator::KeyDown("D");
            }
            game.Wait(0.2f);
            // With D held, less than 0.1 gained in 0.2 seconds means something is in the way, so
            // the hero jumps: from 40 to 40.05 is stuck, to 41 is not.
            if (std::abs(HeroPosition().x - lastX) < 0.1f) game.PressKey("Space", 0.35f);
            lastX = HeroPosition().x;
            return false;
        },
        240);
    InputSimulator::KeyUp("D");
    game.Tap("EnterInteractiveObjectButton/Button");
    game.WaitForSection(SectionName::Encounter);
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "lighthouse");
    game.Wait(1);
    game.Screenshot("Road/FirstRoom");

    road.OnBossFight = [&] {
        game.Screenshot("Road/Boss");
        EXPECT_EQ(Game::CurrentMusic(), "Reckoning");
    };
    road.AfterBoss = [] { EXPECT_EQ(Game::CurrentMusic(), "Delve") << "the caves' tune is back"; };
    // The condition never asks for a stop, so the crossing runs to its own end.
    road.Cross([] { return false; });
    if (HasFatalFailure()) return;
    game.Screenshot("Road/BossFallen");
    EXPECT_TRUE(road.SawTheBossFight()) << fmt::format("{}", fmt::join(road.Rooms(), ", "));
    game.WaitFor("InteractiveObjects/Exit");
    game.Tap("InteractiveObjects/Exit");
    game.WaitFor("VictoryWindow");
    game.Wait(0.6f);
    game.Screenshot("Road/Victory");
    // Read while the victory window is still open, before the exit leaves the encounter.
    const auto loot = WorldEncounter::EncounterView::PickedRewards();
    EXPECT_FALSE(loot.empty()) << "the fights left loot on the way";
    EXPECT_TRUE(game.IsShown("VictoryWindow/Frame/Body/ItemsText"));
    game.Tap("VictoryWindow/Frame/Body/Buttons/ExitButton");
    game.WaitForSection(SectionName::Location);
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "beacon")
        << "out of the cave onto the head";
}

} // namespace
} // namespace Saltwake::Play
