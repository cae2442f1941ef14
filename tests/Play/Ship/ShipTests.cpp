#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/IFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldShip/ShipTravelingService.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/GameTest.h"

#include <cmath>

namespace Saltwake::Play {
namespace {

using namespace WorldShip;

class OnTheShip : public GameTest {
protected:
    Traveling& Ship() { return game.GetPlayer().GetChild<Traveling>(BlEntityId::Traveling); }
    WorldShipSection& Section() {
        return static_cast<WorldShipSection&>(ActiveSections::GetSection(SectionName::Ship));
    }
    Vector3 HeroPosition() { return Section().View()->Party().Position(); }
    bool HeroInWater() {
        const CharacterView* hero = Locator::Resolve<WorldLevelData>()->Hero();
        const auto* controller = hero ? As<HeroController>(hero->Controller().Get()) : nullptr;
        return controller && controller->InWater;
    }
    bool PauseNoted() { return SaveDataService::CheckKey("Map", Traveling::PrimaryKey, Traveling::PauseKey); }
};

TEST_F(OnTheShip, AGameClosedOnTheDeckLeavesNothingOfItAlive) {
    game.Start();
    game.Begin();
    game.Wait(2);
    // The fixture counts what outlives the game.
}

TEST_F(OnTheShip, TheStartScreenLandsOnTheDeckWhereTheHeroWalksAndTheShipSails) {
    game.Start();
    game.Begin();
    ASSERT_NE(Section().View(), nullptr);
    EXPECT_EQ(Section().View()->LastModeType(), ShipViewMode::PlayMode);
    game.Wait(1);
    game.Screenshot("Ship/AtRest");

    const float before = HeroPosition().x;
    game.PressKey("D", 1);
    EXPECT_GT(HeroPosition().x, before + 1);

    Ship().Start(Ship().PosX(), Ship().PosY(), Ship().PosX() + 6, Ship().PosY());
    game.Wait(3);
    EXPECT_GT(Ship().Speed(), 0);
    EXPECT_GT(Ship().PosX(), 8.6f);
    EXPECT_FALSE(Ship().IsFinished());
    game.Screenshot("Ship/AtSea");
    // The islands on the way come in from the right and pass behind the ship.
    const auto passing = [&] {
        for (const Ref<BackgroundCaseBase>& island : Section().View()->Route())
            if (SceneObject* far = island->Background() ? island->Background()->Find("Far") : nullptr;
                far && std::abs(far->Position().x) < 4)
                return true;
        return false;
    };
    game.WaitUntil("an island beside the ship", passing, 60);
    game.Screenshot("Ship/IslandPassing");
    for (const auto& [name, size] :
         {std::pair{"4x3", Vector2Int{1024, 768}}, std::pair{"21x9", Vector2Int{1680, 720}}}) {
        game.Resize(size);
        game.Wait(0.5f);
        game.Screenshot(std::string("Ship/AtSea_") + name);
    }
    // Leaving takes the ship down, and the start screen comes back.
    game.Restart();
    EXPECT_EQ(ActiveSections::FindSection(SectionName::Ship), nullptr);
}

TEST_F(OnTheShip, AVoyageUnderWayGoesOnAtCruiseSpeedOnEntryAndLeavesNoPauseBehind) {
    game.Start();
    Ship().Start(Ship().PosX(), Ship().PosY(), Ship().PosX() + 10, Ship().PosY());
    SaveDataService::CreateKey("Map", Traveling::PrimaryKey, Traveling::PauseKey);
    game.Begin();
    game.Wait(0.2f);
    EXPECT_GT(Ship().Speed(), Ship().Description().BaseSpeed * 0.9f);
    EXPECT_FALSE(SaveDataService::CheckKey("Map", Traveling::PrimaryKey, Traveling::PauseKey));
    game.Restart();
}

TEST_F(OnTheShip, AHeroInTheWaterStopsTheShipAndTheClosedGameDoesNotSailItOn) {
    game.Start();
    game.Begin();
    Ship().Start(Ship().PosX(), Ship().PosY(), Ship().PosX() + 12, Ship().PosY());
    game.Wait(2);

    // Over the bow and over the stern the rails hold: running and jumping never get the hero overboard.
    for (const char* key : {"D", "A"}) {
        InputSimulator::KeyDown(key);
        for (int jump = 0; jump < 8; ++jump) {
            game.PressKey("Space");
            game.Wait(0.6f);
            ASSERT_FALSE(HeroInWater()) << key;
        }
        InputSimulator::KeyUp(key);
    }
    EXPECT_FALSE(PauseNoted());
    game.PressKey("D", 1.5f);
    game.Wait(0.5f);
    ASSERT_GT(Ship().Speed(), Ship().Description().BaseSpeed * 0.5f);

    // So the water is brought aboard: a pool far wider than the deck, its surface a unit above it.
    const Ref<IFuture> loading = AssetManager::LoadAsset("Terrain/Pool")->Run();
    game.WaitUntil("the pool's template", [&] { return loading->IsDone(); });
    const Vector3 feet = HeroPosition();
    AssetManager::GetAsset<Template>("Terrain/Pool")
        ->Instantiate(feet + Vector3(-100, -2, 0))
        ->SetLocalScale({25, 1, 1});
    game.PressKey("Space");
    game.WaitUntil("the hero in the water", [&] { return HeroInWater(); }, 3);
    game.Wait(0.1f);
    EXPECT_TRUE(PauseNoted());
    // The ship brakes at its deceleration and lies still while the hero swims.
    game.WaitUntil("the ship at rest", [&] { return Ship().Speed() == 0; }, 4);
    EXPECT_FALSE(Ship().IsFinished());
    const float still = Ship().PosX();
    game.Wait(2);
    EXPECT_NEAR(Ship().PosX(), still, 1e-4f);
    EXPECT_TRUE(PauseNoted());
    game.Screenshot("Ship/HeroInTheWater");

    // Closed for twenty seconds, the paused ship is where it was; on entry it sails on and forgets the pause.
    game.Restart();
    game.Quit();
    game.SkipAhead(std::chrono::seconds(20));
    game.Start();
    // The last save may be a little older than the stop, never further on: twenty seconds would be four
    // cells.
    const float loaded = Ship().PosX();
    EXPECT_LE(loaded, still + 1e-4f);
    EXPECT_GT(loaded, still - 1);
    EXPECT_TRUE(PauseNoted());
    game.Begin();
    game.Wait(1);
    EXPECT_FALSE(PauseNoted());
    EXPECT_GT(Ship().PosX(), loaded);
    game.Restart();
}

} // namespace
} // namespace Saltwake::Play
