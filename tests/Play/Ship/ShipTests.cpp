#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Party/HeroPartyView.h"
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

} // namespace
} // namespace Saltwake::Play
