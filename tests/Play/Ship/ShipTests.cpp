#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Slider.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sequences/SequenceCloseButton.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/VisualEffects/RenderFeatures/RippleEffect.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldShip/ShipTravelingService.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Whole/WholeGame.h"
#include "tests/Support/LogCapture.h"

#include <algorithm>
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
    /// At rest off the strand, the hero walked to the boat; empty when its button is on show.
    std::string StartByTheBoat() {
        game.WriteSave(
            GameDriver::Aboard(R"({"traveling": {"x": 19.1, "y": 9.5, "epx": 19.1, "epy": 9.5, "f": true}})")
                .ToText());
        game.Start();
        game.Begin();
        return WalkToTheBoat(game);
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
    // The ship on the voyage's path only shows how far it has come: a finger does not drag it along.
    const Slider& path = *game.Find("PathSlider").GetComponent<Slider>();
    const float progress = path.Value();
    game.Drag(game.PointOf("PathSlider"), game.PointOf("PathSlider") + Vector2(200, 0));
    EXPECT_NEAR(path.Value(), progress, 0.05f);
    // The islands on the way come in from the right and glide past behind the ship, long enough to be seen
    // and seen whole, rather than as a ghost that flashes by.
    const float eye = game.Find("Camera").Position().x;
    const auto islandInSight = [&](float within) {
        for (const Ref<BackgroundCaseBase>& island : Section().View()->Route()) {
            SceneObject* far = island->Background() ? island->Background()->Find("Far") : nullptr;
            const auto* sprite = far ? far->GetComponentInChildren<SpriteRenderer>() : nullptr;
            if (sprite && std::abs(far->Position().x - eye) < within && sprite->GetColor().a > 0.5f)
                return true;
        }
        return false;
    };
    float inSight = 0;
    bool pictured = false;
    for (float waited = 0; waited < 60; waited += PlayDriver::FrameTime) {
        game.Wait(PlayDriver::FrameTime);
        if (islandInSight(10)) inSight += PlayDriver::FrameTime;
        else if (inSight > 0) break;
        if (!pictured && islandInSight(2)) {
            game.Screenshot("Ship/IslandPassing");
            pictured = true;
        }
    }
    EXPECT_TRUE(pictured) << "an island beside the ship";
    EXPECT_GT(inSight, 0.6f) << "seconds an island on the way was in sight";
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

TEST_F(OnTheShip, TheDecksPostsOfferTheirWaysInBothLanguages) {
    game.Start();
    for (const std::string language : {"en", "ru"}) {
        if (language != "en") {
            Locale::SaveLocale(language);
            game.Restart();
        }
        game.Begin();
        // The editor's post beside the mainmast, the gates' post at the bow while the ship lies still.
        InputSimulator::KeyDown("D");
        game.WaitUntil("the editor's post", [&] { return HeroPosition().x > 0.8f; }, 5);
        InputSimulator::KeyUp("D");
        game.WaitFor("EditModeButton/Button");
        game.Wait(0.5f);
        game.Screenshot("Ship/EditPost_" + language);
        game.PressKey("D", 2);
        game.WaitFor("WarpModeButton/Button");
        game.Wait(0.5f);
        game.Screenshot("Ship/GatesPost_" + language);
        // The chart's post at the wheel, up on the cabin's roof.
        game.WaitUntil(
            "the chart's post",
            [&] {
                if (game.IsShown("MapModeButton/Button")) return true;
                InputSimulator::KeyDown("A");
                game.PressKey("Space");
                game.Wait(0.3f);
                InputSimulator::KeyUp("A");
                return false;
            },
            12);
        game.Wait(0.5f);
        game.Screenshot("Ship/ChartPost_" + language);
    }
    game.Restart();
}

TEST_F(OnTheShip, TheNameOfALandingDueAfterTheChartIsNotToldAshoreWhenTheBoatLeavesFirst) {
    game.WriteSave(
        GameDriver::Aboard(R"({"traveling": {"x": 19.1, "y": 9.5, "epx": 19.1, "epy": 9.5, "f": true}})")
            .ToText());
    game.Start();
    game.Begin();
    // To the stern, where the boat will hang once the ship lies at the strand.
    game.PressKey("A", 3);
    Ship().Start(Ship().PosX(), Ship().PosY(), 19.5f, 9.5f);
    game.WaitFor("ShipMapButton");
    game.Tap("ShipMapButton");
    game.WaitFor("ShipMapWindow/CloseButton");
    game.WaitUntil("the strand", [&] { return Ship().IsFinished(); }, 30);
    game.Wait(0.5f);
    EXPECT_FALSE(game.IsShown("IslandNameNotification"));
    // The strand rests behind the deck, where its layer stands for the camera.
    const auto& route = Section().View()->Route();
    const auto strand = std::ranges::find_if(route, [](const Ref<BackgroundCaseBase>& island) {
        return dynamic_cast<InZoneBackgroundCase*>(island.Get()) && island->Background();
    });
    ASSERT_NE(strand, route.end());
    EXPECT_NEAR((*strand)->Background()->Find("Far")->Position().x, 0.3f * game.Find("Camera").Position().x,
                1);

    // Back on deck the strand's name is due in a second and a half; the boat leaves before that.
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return Section().View()->LastModeType() == ShipViewMode::PlayMode; });
    game.WaitFor("BoatButton/Button", 1);
    game.Tap("BoatButton/Button");
    int framesAshore = 0;
    bool toldAshore = false;
    game.WaitUntil(
        "three seconds ashore",
        [&] {
            if (ActiveSections::FindSection(SectionName::Ship)) return false;
            toldAshore = toldAshore || game.IsShown("IslandNameNotification");
            return ++framesAshore > 180;
        },
        20);
    EXPECT_FALSE(toldAshore);
    EXPECT_NE(ActiveSections::FindSection(SectionName::Location), nullptr);
    game.Restart();
}

/// A comic suspends the deck, which closes the HUD's buttons of what the hero stands by; once it has
/// closed, they are offered again where she still stands, as the boat's is.
TEST_F(OnTheShip, TheBoatOffersItsButtonAgainAfterAComicReadWhileTheHeroStandsByIt) {
    ASSERT_EQ(StartByTheBoat(), "");
    OpenAComicFromTheArchive(game);
    const auto comic = [] { return Scenes::FindComponent<SequenceMainComponent>() != nullptr; };
    game.Wait(1);
    game.WaitFor("_CloseButton");
    game.Hold("_CloseButton", SequenceCloseButton::HoldSeconds + 0.3f);
    game.WaitUntil("the comic closes", [&] { return !comic(); }, 10);
    // Back in the archive, which is closed.
    game.WaitFor("ComicsWindow/Frame/CloseButton");
    game.Tap("ComicsWindow/Frame/CloseButton");
    game.WaitUntilGone("ComicsWindow");
    const Vector3 stands = HeroPosition();
    game.WaitFor("BoatButton/Button", 2);
    EXPECT_NEAR(HeroPosition().x, stands.x, 0.1f) << "she has not walked away and back";
    game.Restart();
}

/// A key held over the boat's trip walks the hero on when the shore comes out from behind the curtain, as the
/// stick held over a closing window does; let go behind the curtain, it leaves her standing on arrival.
TEST_F(OnTheShip, AKeyHeldOverTheBoatsTripWalksTheHeroOnArrival) {
    ASSERT_EQ(StartByTheBoat(), "");
    const auto heroX = [] { return Deref(Locator::Resolve<WorldLevelData>()->Hero()).View()->Position().x; };
    InputSimulator::KeyDown("D");
    game.Tap("BoatButton/Button");
    game.WaitForSection(SectionName::Location);
    float arrived = heroX();
    game.Wait(0.5f);
    EXPECT_GT(heroX() - arrived, 1) << "she stands while the key is still held";
    InputSimulator::KeyUp("D");
    game.Wait(0.5f);
    const float stopped = heroX();
    game.Wait(0.5f);
    EXPECT_NEAR(heroX(), stopped, 0.01f);

    game.WalkUntilShown("BoatButton/Button", "A", 10);
    InputSimulator::KeyDown("A");
    game.Tap("BoatButton/Button");
    game.Step(5);
    InputSimulator::KeyUp("A");
    game.WaitForSection(SectionName::Ship);
    arrived = heroX();
    game.Wait(0.5f);
    EXPECT_NEAR(heroX(), arrived, 0.01f) << "a key let go behind the curtain walks her on";
    game.Restart();
}

/// The share of the horizontal steps of colour in a band of rows that lie within a pair of columns rather
/// than between two pairs: about a half in a picture drawn at the screen's size, none in one drawn at half
/// of it and stretched.
double StepsWithinPairs(const Bitmap& picture, int fromRow, int toRow) {
    std::array<int, 2> steps{};
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x + 1 < picture.Width(); ++x)
            if (picture.At(x, y) != picture.At(x + 1, y)) ++steps[x % 2];
    return static_cast<double>(steps[0]) / std::max(steps[0] + steps[1], 1);
}

/// A charge that strikes just before the boat leaves ripples the deck; the island comes out from behind the
/// curtain at the screen's full sharpness, with nothing of that ripple.
TEST_F(OnTheShip, ARippleOnTheDeckEndsBehindTheCurtainAndTheIslandShowsSharp) {
    ASSERT_EQ(StartByTheBoat(), "");
    RippleEffect::Start(640, 360, 30, 0.8f);
    game.Wait(0.5f);
    // The sky and the hills, between the HUD's top row and its buttons.
    const auto sharpness = [](const Bitmap& picture) { return StepsWithinPairs(picture, 380, 560); };
    EXPECT_LT(sharpness(game.Screenshot("Ship/Rippled")), 0.1) << "the ripple draws the deck at half size";
    game.Tap("BoatButton/Button");
    game.WaitForSection(SectionName::Location);
    EXPECT_FALSE(RippleEffectRenderFeature::Instance()->IsRippling());
    game.Wait(0.5f);
    EXPECT_GT(sharpness(game.Screenshot("Ship/AshoreAfterARipple")), 0.35);
}

/// A game closed while the curtain slides lets the slide go with the rest of what runs: the section switch
/// that waits for it does not go on against a game half gone.
TEST_F(OnTheShip, AGameClosedWhileTheCurtainSlidesLogsNoError) {
    // The curtain comes down over the deck as the boat leaves, and goes up over the island: the game is
    // closed in the middle of either slide.
    for (const bool down : {true, false}) {
        SCOPED_TRACE(down ? "coming down" : "going up");
        ASSERT_EQ(StartByTheBoat(), "");
        LogCapture log;
        game.Tap("BoatButton/Button");
        SplashComponent& curtain = SplashComponent::Instance();
        if (down) {
            game.WaitUntil("the curtain comes down", [&] { return !curtain.CanvasDisabled(); }, 10);
        } else {
            bool revealing = false;
            curtain.RevealStarted.Add([&] { revealing = true; });
            game.WaitUntil("the curtain goes up", [&] { return revealing; }, 20);
            game.Step(3);
            ASSERT_FALSE(curtain.CanvasDisabled()) << "the curtain is up already";
        }
        game.Step(2);
        game.Quit();
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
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

    // Over the stern the cabin's wall holds: running and jumping never get the hero overboard there.
    InputSimulator::KeyDown("A");
    for (int jump = 0; jump < 6; ++jump) {
        game.PressKey("Space");
        game.Wait(0.6f);
        ASSERT_FALSE(HeroInWater());
    }
    InputSimulator::KeyUp("A");
    // Walking forward stops at the bulwark of the stem.
    game.PressKey("D", 4);
    EXPECT_FALSE(HeroInWater());
    EXPECT_FALSE(PauseNoted());
    const float stem = HeroPosition().x;
    game.Screenshot("Ship/AtTheStem");
    ASSERT_GT(Ship().Speed(), Ship().Description().BaseSpeed * 0.5f);

    // A jump clears it, and the hero goes over the bow into the sea.
    InputSimulator::KeyDown("D");
    game.PressKey("Space");
    game.WaitUntil("the hero in the sea", [&] { return HeroInWater(); }, 3);
    InputSimulator::KeyUp("D");
    game.Wait(0.1f);
    EXPECT_TRUE(PauseNoted());
    // The ship brakes at its deceleration and lies still while the hero swims; the swell carries the
    // swimmer astern only as far as the hull.
    game.WaitUntil("the ship at rest", [&] { return Ship().Speed() == 0; }, 4);
    EXPECT_FALSE(Ship().IsFinished());
    const float still = Ship().PosX();
    const float swimmer = HeroPosition().x;
    EXPECT_GT(swimmer, stem);
    EXPECT_LT(swimmer, stem + 2);
    game.Wait(2);
    EXPECT_NEAR(Ship().PosX(), still, 1e-4f);
    EXPECT_NEAR(HeroPosition().x, swimmer, 0.05f);
    EXPECT_TRUE(HeroInWater());
    EXPECT_TRUE(PauseNoted());
    game.Screenshot("Ship/HeroInTheWater");

    // Up by the bow's ledge, back aboard; two seconds later the ship sails on and forgets the pause.
    InputSimulator::KeyDown("A");
    game.PressKey("Space");
    game.Wait(0.8f);
    InputSimulator::KeyUp("A");
    game.WaitUntil("the hero aboard", [&] { return !HeroInWater() && HeroPosition().y > -0.1f; }, 3);
    game.Wait(1);
    EXPECT_EQ(Ship().Speed(), 0);
    game.WaitUntil("the ship under way", [&] { return Ship().Speed() > 0; }, 2);
    EXPECT_FALSE(PauseNoted());

    // Overboard once more, and the game is closed while the hero swims.
    game.Wait(1);
    InputSimulator::KeyDown("D");
    game.PressKey("Space");
    game.WaitUntil("the hero in the sea again", [&] { return HeroInWater(); }, 3);
    InputSimulator::KeyUp("D");
    game.WaitUntil("the ship at rest again", [&] { return Ship().Speed() == 0; }, 4);
    EXPECT_TRUE(PauseNoted());
    const float stopped = Ship().PosX();

    // Closed for twenty seconds, the paused ship is where it was; on entry it sails on and forgets the pause.
    game.Restart();
    game.Quit();
    game.SkipAhead(std::chrono::seconds(20));
    game.Start();
    // The last save may be a little older than the stop, never further on: twenty seconds would be four
    // cells.
    const float loaded = Ship().PosX();
    EXPECT_LE(loaded, stopped + 1e-4f);
    EXPECT_GT(loaded, stopped - 1);
    EXPECT_TRUE(PauseNoted());
    game.Begin();
    game.Wait(1);
    EXPECT_FALSE(PauseNoted());
    EXPECT_GT(Ship().PosX(), loaded);
    game.Restart();
}

} // namespace
} // namespace Saltwake::Play
