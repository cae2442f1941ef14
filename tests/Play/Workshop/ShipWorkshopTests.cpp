#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/HttpClient.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Workshop/ProductionWindowUI.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/StandInServer.h"

#include <chrono>
#include <thread>

namespace Saltwake::Play {
namespace {

using namespace WorldShip;

/// The smelter on the deck, walked to, and its window worked by taps, with a server that hears the commands.
class AtTheSmelter : public GameTest {
protected:
    void SetUp() override { game.Configure({{"Server", server.Url(StandInServer::Game)}}); }

    ShipView& View() {
        return *static_cast<WorldShipSection&>(ActiveSections::GetSection(SectionName::Ship)).View();
    }
    ShipBuilding& Smelter() {
        return game.GetPlayer().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item("Smelter");
    }
    int Held(std::string_view key) {
        return Inventory::Of(game.GetPlayer())
            .GetItemAmount(*PathUtil::GetDescription<InventoryItemDescription>(game.GetPlayer(),
                                                                               fmt::format("items.{}", key)));
    }
    static bool IsOpen() { return UIManager::Instance().CheckWindowExists<World::ProductionWindowUI>(); }

    /// Walks to the smelter's door and opens its window.
    void OpenSmelter() {
        auto& view = CastTo<ShipBuildingViewBase>(*View().Buildings().At(&Smelter()));
        const float door = Deref(Deref(view.GameObject()).Find("Use")).Position().x;
        const std::string key = View().Party().Position().x < door ? "D" : "A";
        InputSimulator::KeyDown(key);
        game.WaitUntil("the smelter", [&] { return std::abs(View().Party().Position().x - door) < 0.8f; }, 8);
        InputSimulator::KeyUp(key);
        game.Step();
        game.WaitFor("Use/Button");
        game.Tap("Use/Button");
        game.WaitUntil("the smelter's window", [] { return IsOpen(); }, 3);
        game.Wait(0.8f);
    }

    void Close() {
        game.Tap("CloseButton");
        game.WaitUntil("the window to close", [] { return !IsOpen(); }, 3);
        game.Wait(1.2f);
    }

    /// The ids of the commands that reached the server, once the game has been told to send them.
    std::vector<std::string> SentCommands(size_t expected) {
        Application::Current().SetPaused(true);
        for (int attempt = 0; attempt < 3000 && server.Commands().size() < expected; ++attempt) {
            HttpClient::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Application::Current().SetPaused(false);
        std::vector<std::string> ids;
        for (const Json& command : server.Commands()) {
            const std::string id = command["id"].AsString();
            if (id.starts_with("production")) ids.push_back(id);
        }
        return ids;
    }

    StandInServer server;
};

TEST_F(AtTheSmelter, CoalIsStartedTakenAndStoppedFromTheDeck) {
    server.SetPlayer(GameDriver::Aboard(R"({
        "items": {"wood": {"c": {"1": {"amount": 6}}, "lid": 1}},
        "inventory": {"items": ["healthPotion", "1", "staminaTonic", "1", "wood", "1"]},
        "ship-buildings": {"Smelter": {"built": true, "installed": true, "x": 6, "y": 0, "grade": "0"}}})")
                         .ToText());
    game.Start();
    game.Begin();

    OpenSmelter();
    game.Screenshot("Workshop/SmelterRecipes");
    game.Tap("StartButton");
    ProductionSlot& slot = Smelter().Slots()["0"];
    EXPECT_EQ(slot.GetAmount(), 1);
    EXPECT_EQ(Held("wood"), 4);
    Close();

    game.SkipAhead(std::chrono::seconds(70));
    game.Wait(0.5f);
    OpenSmelter();
    EXPECT_EQ(slot.ReadyItemsAmount(), 1);
    game.Screenshot("Workshop/SmelterQueue");
    game.Tap("TakeButton");
    game.WaitFor("ConfirmButton");
    EXPECT_EQ(Held("coal"), 1);
    EXPECT_EQ(slot.GetAmount(), 0);
    game.Tap("ConfirmButton");
    game.Wait(0.5f);

    game.Tap("RecipesButton");
    game.Tap("StartButton");
    game.Tap("QueueButton");
    game.Tap("StopButton");
    game.Tap("StopOverlayApproveButton");
    EXPECT_EQ(slot.GetAmount(), 0);
    EXPECT_EQ(Held("wood"), 4) << "the wood of the stopped task comes back";
    Close();
    EXPECT_EQ(SentCommands(4), (std::vector<std::string>{"productionAddTask", "productionTakeItems",
                                                         "productionAddTask", "productionCancel"}));
    // As every test that leaves the ship does: the chart's services end with the player.
    game.Restart();
}

} // namespace
} // namespace Saltwake::Play
