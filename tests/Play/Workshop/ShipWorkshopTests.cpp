/*
 * Works the workshops on the ship's deck as a player would: walk to a door, tap the button it
 * offers, use the window, close it. The base fixture finds the building in the player's model and
 * its view on the ship, and turns the distance between them into key presses. The smelter's
 * fixture adds a server, so that a tap can be followed from the window to the slot and the bag,
 * and on to the command that is sent. OpenWorkshop needs a game that has begun aboard, and an open
 * window has to be closed before the next walk.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/HttpClient.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Workshop/ProductionWindowUI.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/StandInServer.h"
#include "tests/World/Support/ScreenGallery.h"

#include <chrono>
#include <thread>

namespace Saltwake::Play {
namespace {

using namespace WorldShip;

/// A workshop on the deck, walked to and opened by the button that its door offers.
class DeckWorkshop : public GameTest {
protected:
    ShipView& View() {
        // The cast is unchecked, so this may be called only while the ship section is loaded and
        // is a WorldShipSection.
        return *static_cast<WorldShipSection&>(ActiveSections::GetSection(SectionName::Ship)).View();
    }
    // Returns the model's own object, not a copy; its address is the key to its view and is
    // compared with the window's building.
    ShipBuilding& Building(std::string_view key) {
        return game.GetPlayer().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item(key);
    }
    int Held(std::string_view key) {
        return Inventory::Of(game.GetPlayer())
            .GetItemAmount(*PathUtil::GetDescription<InventoryItemDescription>(game.GetPlayer(),
                                                                               fmt::format("items.{}", key)));
    }
    /// The open production window, of whichever kind.
    static World::ProductionWindowUI* OpenWindow() {
        // Matches by the base type, so a kitchen or garden window is found as well; null means
        // that none is open.
        for (const Ref<WindowInfo>& window : UIManager::Instance().Windows())
            if (auto* found = As<World::ProductionWindowUI>(window->Window.Get())) return found;
        return nullptr;
    }
    static bool IsOpen() { return OpenWindow() != nullptr; }

    /// Walks to the building's door and opens its window.
    void OpenWorkshop(ShipBuilding& building) {
        auto& view = CastTo<ShipBuildingViewBase>(*View().Buildings().At(&building));
        // Only x counts, as the party walks along one line.
        const float door = Deref(Deref(view.GameObject()).Find("Use")).Position().x;
        // D raises x and A lowers it: with the party at 2 and a door at 5, D is pressed. The key
        // is stored because the party may stop beyond the door, and a fresh comparison would then
        // release the wrong one.
        const std::string key = View().Party().Position().x < door ? "D" : "A";
        InputSimulator::KeyDown(key);
        // Position is sampled once per check, so the party is accepted within 0.8 of the door on
        // either side.
        game.WaitUntil(
            building.Key(), [&] { return std::abs(View().Party().Position().x - door) < 0.8f; }, 8);
        InputSimulator::KeyUp(key);
        game.Step();
        game.WaitFor("Use/Button");
        game.Tap("Use/Button");
        game.WaitUntil("the workshop's window", [] { return IsOpen(); }, 3);
        game.Wait(0.8f);
    }

    void Close() {
        game.Tap("CloseButton");
        game.WaitUntil("the window to close", [] { return !IsOpen(); }, 3);
        // Gives the game time to settle after the window has left the stack, before the next walk
        // or tap.
        game.Wait(1.2f);
    }
};

/// The smelter on the deck, its window worked by taps, with a server that hears the commands.
class AtTheSmelter : public DeckWorkshop {
protected:
    // The address has to be configured before the game starts, since the player is fetched from
    // this server.
    void SetUp() override { game.Configure({{"Server", server.Url(StandInServer::Game)}}); }

    ShipBuilding& Smelter() { return Building("Smelter"); }
    void OpenSmelter() { OpenWorkshop(Smelter()); }

    /// The ids of the commands that reached the server, once the game has been told to send them.
    std::vector<std::string> SentCommands(size_t expected) {
        // Pausing the application is what makes the game send its waiting commands.
        Application::Current().SetPaused(true);
        // Ends as soon as enough commands have arrived, or after 3000 rounds of 10 ms, about 30
        // seconds. A shortfall then shows in the caller's comparison.
        for (int attempt = 0; attempt < 3000 && server.Commands().size() < expected; ++attempt) {
            // No game frame runs in this loop, so the HTTP client has to be polled by hand for the
            // requests to move on.
            HttpClient::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Application::Current().SetPaused(false);
        std::vector<std::string> ids;
        for (const Json& command : server.Commands()) {
            const std::string id = command["id"].AsString();
            // Commands from other parts of the game are left out, while the order of the
            // production ones is kept.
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
    // The reference is used to the end of the test, so starting, taking and stopping must all act
    // on this same slot object.
    ProductionSlot& slot = Smelter().Slots()["0"];
    EXPECT_EQ(slot.GetAmount(), 1);
    // One coal costs two wood: 6 - 2 = 4.
    EXPECT_EQ(Held("wood"), 4);
    Close();

    // The time passes with the window closed, so the ready coal shows that production does not
    // depend on the window.
    game.SkipAhead(std::chrono::seconds(70));
    game.Wait(0.5f);
    OpenSmelter();
    // A finished item stays in the slot until it is taken; only then does the amount drop to 0 and
    // the coal reach the bag.
    EXPECT_EQ(slot.ReadyItemsAmount(), 1);
    game.Screenshot("Workshop/SmelterQueue");
    game.Tap("TakeButton");
    game.WaitFor("ConfirmButton");
    EXPECT_EQ(Held("coal"), 1);
    EXPECT_EQ(slot.GetAmount(), 0);
    game.Tap("ConfirmButton");
    game.Wait(0.5f);

    // Starting and stopping sit on different tabs, so the window is switched to the recipes and
    // then back to the queue.
    game.Tap("RecipesButton");
    game.Tap("StartButton");
    game.Tap("QueueButton");
    game.Tap("StopButton");
    game.Tap("StopOverlayApproveButton");
    EXPECT_EQ(slot.GetAmount(), 0);
    // The wood goes from 4 to 2 at the start and back to 4 at the stop.
    EXPECT_EQ(Held("wood"), 4) << "the wood of the stopped task comes back";
    Close();
    EXPECT_EQ(SentCommands(4), (std::vector<std::string>{"productionAddTask", "productionTakeItems",
                                                         "productionAddTask", "productionCancel"}));
    // As every test that leaves the ship does: the chart's services end with the player.
    game.Restart();
}

/// The galley and the garden stand side by side; each door opens the window of its own kind, for its own
/// building, and the window reads whole in Russian too.
TEST_F(DeckWorkshop, TheGalleyAndTheGardenOpenTheirOwnWindowsByTheirDoors) {
    game.WriteSave(GameDriver::Aboard(R"({"ship-buildings": {
        "Kitchen": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"},
        "Garden": {"built": true, "installed": true, "x": 5, "y": 0, "grade": "0"}}})")
                       .ToText());
    game.Start();
    game.Begin();
    struct Workshop {
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        std::string_view Building;
        bool (*IsItsKind)(const World::ProductionWindowUI&);
    };
    const Workshop workshops[] = {
        {"Kitchen", [](const World::ProductionWindowUI& w) { return Is<World::KitchenWindowUI>(&w); }},
        {"Garden",
         [](const World::ProductionWindowUI& w) { return Is<World::GardenProductionWindowUI>(&w); }},
    };
    for (const Workshop& workshop : workshops) {
        SCOPED_TRACE(workshop.Building);
        OpenWorkshop(Building(workshop.Building));
        // A fatal failure inside a helper leaves only that helper. Without this check the test
        // would go on and dereference a window that never opened.
        if (HasFatalFailure()) return;
        World::ProductionWindowUI& window = Deref(OpenWindow());
        EXPECT_TRUE(workshop.IsItsKind(window));
        EXPECT_EQ(&window.Building(), &Building(workshop.Building));
        EXPECT_FALSE(window.SortedRecipes().empty()) << "it offers what it makes";
        game.Screenshot(fmt::format("Workshop/{}_en", workshop.Building));

        // The language changes while the window is open, so texts already on screen have to be
        // replaced in place. The reference keeps the future alive until it is done.
        const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
        game.Await("the texts", [&] { return russian->IsDone(); });
        game.Wait(0.2f);
        game.Screenshot(fmt::format("Workshop/{}_ru", workshop.Building));
        World::ExpectNoEnglishLeft(workshop.Building, window.GetSceneObject());
        // Looks at the whole UI, not just this window, and reports each overflowing text without
        // ending the test.
        for (const Engine::Text* text : UISystem::Instance().FindOverflowingTexts())
            ADD_FAILURE() << text->GetSceneObject().Path() << " overflows";
        // English is restored for the next workshop, whose first screenshot is filed as English.
        const Ref<IFuture> english = Locale::LoadLocale("en")->Run();
        game.Await("the texts", [&] { return english->IsDone(); });
        Close();
    }
    game.Restart();
}

} // namespace
} // namespace Saltwake::Play
