#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/Futures/IFuture.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.WorldShip/Chart/MapPointInfoPanelUI.h"
#include "World/Game.WorldShip/Chart/ShipMapMode.h"
#include "World/Game.WorldShip/Chart/UIStateUpdateShipService.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/GameTest.h"

#include <fmt/format.h>

namespace Saltwake::Play {
namespace {

using namespace WorldShip;

class OnTheChart : public GameTest {
protected:
    Traveling& Ship() { return game.GetPlayer().GetChild<Traveling>(BlEntityId::Traveling); }
    MapPoint& Point(std::string_view key) {
        return game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[key];
    }
    std::string Here() {
        return std::string(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key());
    }
    ShipView& View() {
        return *static_cast<WorldShipSection&>(ActiveSections::GetSection(SectionName::Ship)).View();
    }
    ShipMapMode& Chart() { return dynamic_cast<ShipMapMode&>(Deref(View().CurrentMode())); }

    void OpenChart() {
        game.WaitFor("ShipMapButton");
        game.Tap("ShipMapButton");
        game.WaitFor("ShipMapWindow/CloseButton");
        game.Wait(0.5f);
    }

    /// Drags the chart so that the cross-hair comes onto a chart position, as a finger would.
    void DragTo(Vector2 target) {
        const Vector2 screen = Vector2(1280, 720) * 0.5f;
        for (int step = 0; step < 12; ++step) {
            const Vector3 local = Chart().CameraPoint().LocalPosition();
            const Vector2 left = target - Vector2(local.x, local.y);
            if (std::abs(left.x) < 0.05f && std::abs(left.y) < 0.05f) return;
            // At the chart's starting zoom a unit is 90 pixels; a drag moves the chart under the finger.
            Vector2 pixels = left * 90.f;
            pixels.x = std::clamp(pixels.x, -400.f, 400.f);
            pixels.y = std::clamp(pixels.y, -250.f, 250.f);
            game.Drag(screen + Vector2(-80, 0), screen + Vector2(-80, 0) - pixels, 0.3f);
            game.Wait(0.4f);
        }
    }

    void LookAt(std::string_view name) {
        game.Screenshot(name);
        for (const Text* text : UISystem::Instance().FindOverflowingTexts())
            ADD_FAILURE() << name << ": " << text->GetSceneObject().Path() << " overflows";
    }

    void InRussian() {
        const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
        game.Await("the Russian texts", [&] { return russian->IsDone(); });
        game.Wait(0.3f);
    }
};

/// The chart's fog, packed as the save keeps it, with the waters around each cell sailed.
Json SailedWaters(std::initializer_list<Vector2Int> around) {
    std::vector<int> cells(50 * 50, 0);
    for (const Vector2Int& cell : around)
        for (int y = cell.y - 4; y <= cell.y + 4; ++y)
            for (int x = cell.x - 4; x <= cell.x + 4; ++x)
                if (x >= 0 && y >= 0 && x < 50 && y < 50) cells[static_cast<size_t>(x + 50 * y)] = 1;
    JsonArray runs;
    for (size_t i = 0; i < cells.size();) {
        size_t j = i;
        while (j < cells.size() && cells[j] == cells[i]) ++j;
        runs.push_back(static_cast<int64_t>(j - i));
        runs.push_back(cells[i]);
        i = j;
    }
    return runs;
}

TEST_F(OnTheChart, AnIslandIsPickedSailedToLandedOnAndLeftByBoat) {
    game.Start();
    game.Begin();
    OpenChart();
    EXPECT_EQ(View().LastModeType(), ShipViewMode::MapMode);
    LookAt("Chart/Open_en");

    // The strand is in sight from the start: dragging onto it snaps the cross-hair and tells of it.
    DragTo({Point("driftwood").X(), Point("driftwood").Y()});
    game.WaitUntil("the strand's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    EXPECT_EQ(&Chart().Window()->InfoPanel()->GetMapPoint(), &Point("driftwood"));
    EXPECT_TRUE(game.IsShown("InfoIsland/Body/Scroll/Content/EnemiesBlock"));
    LookAt("Chart/Location_en");

    game.Tap("InfoIsland/Body/GoToButton");
    game.Wait(0.5f);
    ASSERT_FALSE(Ship().IsFinished());
    EXPECT_EQ(static_cast<int>(Ship().EndPointX()), static_cast<int>(Point("driftwood").X()));
    LookAt("Chart/Sailing_en");
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    game.Wait(1);
    LookAt("Chart/Voyage_en");
    game.WaitUntil("the strand's cell", [&] { return Ship().IsFinished(); }, 300);
    EXPECT_EQ(Ship().FindMapPoint(), &Point("driftwood"));
    game.Wait(0.8f);
    LookAt("Chart/Arrived_en");

    // The boat is at the stern: walk to it and row ashore.
    game.WaitUntil(
        "the boat's button",
        [&] {
            if (game.IsShown("BoatButton/Button")) return true;
            game.PressKey("A", 0.2f);
            return false;
        },
        20);
    game.Tap("BoatButton/Button");
    game.WaitForSection(SectionName::Location);
    EXPECT_EQ(Here(), "driftwood");
    game.Wait(0.5f);
    game.Screenshot("Chart/Ashore_en");

    // And back by the boat at the jetty.
    game.WaitUntil(
        "the jetty's boat",
        [&] {
            if (game.IsShown("BoatButton/Button")) return true;
            game.PressKey("A", 0.2f);
            return false;
        },
        20);
    game.Tap("BoatButton/Button");
    game.WaitForSection(SectionName::Ship);
    EXPECT_EQ(Here(), "ship");
    game.Restart();
}

TEST_F(OnTheChart, TheTownsPanelAndClosedWaterReadInRussian) {
    Json save = GameDriver::NewPlayer();
    // Home waters, and the reefs to the north-east of them.
    save.EditObject()["traveling"].EditObject()["fog"] = SailedWaters({{8, 9}, {13, 12}, {21, 19}});
    game.WriteSave(save.ToText());
    game.Start();
    Locale::SaveLocale("ru");
    InRussian();
    game.Begin();
    OpenChart();
    DragTo({Point("1").X(), Point("1").Y()});
    game.WaitUntil("the town's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsShown("InfoIsland/Body/Scroll/Content/TradersBlock"));
    LookAt("Chart/Town_ru");

    // Onto the reefs: the panel goes, and the water says what would open it.
    DragTo({21.5f, 19.5f});
    game.WaitUntil("the reefs' notice", [&] { return game.IsShown("ReefWaters"); });
    game.Wait(0.5f);
    EXPECT_FALSE(Chart().Window()->InfoPanel()->IsPanelShowed());
    LookAt("Chart/Reef_ru");
    // Into the fog, and the notice goes.
    DragTo({13.5f, 26.5f});
    game.WaitUntilGone("ReefWaters");
    LookAt("Chart/Fog_ru");
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    game.Restart();
}

TEST_F(OnTheChart, TheShipWarpsFromOneWokenGateToAnother) {
    Json save = GameDriver::NewPlayer(R"({"map-points": {"gateWest": {"a": true}, "gateEast": {"a": true}},
                                          "traveling": {"x": 9.5, "y": 21.5}})");
    save.EditObject()["traveling"].EditObject()["fog"] = SailedWaters({{9, 21}, {37, 26}});
    game.WriteSave(save.ToText());
    game.Start();
    game.Begin();
    ASSERT_EQ(Ship().FindMapPoint(), &Point("gateWest"));

    // The gates' chart is opened at the bow.
    game.WaitUntil(
        "the gates' button",
        [&] {
            if (game.IsShown("WarpModeButton/Button")) return true;
            game.PressKey("D", 0.2f);
            return false;
        },
        30);
    game.Tap("WarpModeButton/Button");
    game.WaitFor("ShipMapWindow/CloseButton");
    game.Wait(0.5f);
    EXPECT_EQ(View().LastModeType(), ShipViewMode::WarpMapMode);
    EXPECT_FALSE(game.IsShown("ShipMapWindow/GoButton"));
    LookAt("Chart/Warp_en");

    DragTo({Point("gateEast").X(), Point("gateEast").Y()});
    game.WaitUntil("the east gate's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    LookAt("Chart/WarpTarget_en");
    game.Tap("InfoIsland/Body/GoToButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    EXPECT_EQ(Ship().FindMapPoint(), &Point("gateEast"));
    game.Wait(1.2f);
    LookAt("Chart/AfterWarp_en");
    game.Restart();
}

TEST_F(OnTheChart, TheTutorialLightsTheWayThereThenTheCloseButtonAndIsDoneWithIt) {
    game.Start();
    game.Begin();
    // A tutorial step sets the flag and tells the interface.
    SaveDataService::CreateKey("Global", UIStateUpdateShipService::Tutorial,
                               "ShipMapGoToButtonHighlightShow");
    using Pairs = std::vector<std::pair<std::string, bool>>;
    GEvent::Call(UIManager::UIStateUpdate, New<Box<Pairs>>(Pairs{{"ShipMapGoToButtonHighlightShow", true}}));
    OpenChart();
    DragTo({Point("1").X(), Point("1").Y()});
    game.WaitUntil("the town's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    EXPECT_TRUE(game.Find("GoToButton/Highlight").IsActive());
    EXPECT_FALSE(game.IsShown("ShipMapWindow/CloseButton/Highlight"));
    LookAt("Chart/Tutorial_en");

    game.Tap("InfoIsland/Body/GoToButton");
    game.Wait(0.2f);
    EXPECT_FALSE(Ship().IsFinished());
    EXPECT_TRUE(game.Find("ShipMapWindow/CloseButton/Highlight").IsActive());
    EXPECT_FALSE(SaveDataService::CheckKey("Global", UIStateUpdateShipService::Tutorial,
                                           "ShipMapGoToButtonHighlightShow"));
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });

    // Done with: the chart opens without a light.
    OpenChart();
    EXPECT_FALSE(game.IsShown("ShipMapWindow/CloseButton/Highlight"));
    game.Restart();
}

} // namespace
} // namespace Saltwake::Play
