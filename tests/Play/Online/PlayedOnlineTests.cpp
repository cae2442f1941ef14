#include "Base/Strings.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/UISystem.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"
#include "Shell/Game/Services/Replay/BotComponent.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Enchant/EnchantmentWindowUI.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shop/ShopCards.h"
#include "World/Game.World/UI/Workshop/CraftWindowUI.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/StandInServer.h"

#include <regex>

namespace Saltwake::Play {
namespace {

using namespace World;
namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Where two player states differ: "path: game's value | server's value".
void Differences(const Json& game, const Json& server, const std::string& path,
                 std::vector<std::string>& out) {
    if (game.IsObject() && server.IsObject()) {
        for (const auto& [key, value] : game.AsObject()) {
            const Json* other = server.Find(key);
            if (!other) out.push_back(path + key + ": " + value.ToText() + " | (absent)");
            else Differences(value, *other, path + key + ".", out);
        }
        for (const auto& [key, value] : server.AsObject())
            if (!game.Find(key)) out.push_back(path + key + ": (absent) | " + value.ToText());
        return;
    }
    if (game.ToText() != server.ToText()) {
        std::string place = path;
        if (!place.empty()) place.pop_back();
        out.push_back(place + ": " + game.ToText() + " | " + server.ToText());
    }
}

/// Makes the models along a path of the saved state, as far as they exist. A model that nobody has asked
/// for keeps the state that it was loaded with, and writes that back; one side may have made a model, for
/// reading, that the other has not.
void Reach(Player& player, std::string_view statePath) {
    std::string modelPath;
    for (const std::string& part : Strings::Split(statePath, '.')) {
        if (part == "c") continue;
        const std::string next = modelPath.empty() ? part : modelPath + "." + part;
        try {
            if (modelPath.empty()) player.GetChild(part);
            else PathUtil::GetModel<IModel>(player, next);
        } catch (const std::exception&) {
            return;
        }
        modelPath = next;
    }
}

/// Where the two players differ once both have made every model that the other has.
std::vector<std::string> Compare(Player& game, Player& server) {
    std::vector<std::string> lines;
    for (int pass = 0; pass < 3; ++pass) {
        lines.clear();
        Differences(game.Serialize(), server.Serialize(), "", lines);
        for (const std::string& line : lines) {
            const std::string path = line.substr(0, line.find(':'));
            Reach(game, path);
            Reach(server, path);
        }
    }
    return lines;
}

/// What the game and the server are meant to see differently, because the game does it without a command.
struct Explained {
    std::regex Path;
    std::string_view Why;
};
const std::vector<Explained> ExplainedDifferences{
    {std::regex(R"((traveling\.)?lts)"), "the times at which each side last looked at its clock"},
    {std::regex(R"(items\.[^.]+\.c\.[^.]+\.ts)"), "the time at which a weapon was last swung"},
    {std::regex(R"(effects\.[^.]+\.(lid|c))"),
     "the effects that each blow of a fight makes, which no command reports"},
    {std::regex(R"(enemies\.[^.]+\.c\.[^.]+\.(h|calc\..*))"),
     "the wounds of an enemy that still stands, and the wards that its allies cast on it"},
    {std::regex(R"(enemies\.global\.c\.1\..*)"),
     "the level's hazards, which strike as an enemy of the game's own"},
    {std::regex(R"(ship-upgrades\.boiler\..*)"), "the boiler's fuel, which a voyage burns as it goes"},
    {std::regex(R"(world-dungeons\.[^.]+\.(ts|slots\.[^.]+\.mp))"),
     "the dungeon's period and the floor that each of its doors chose, which its doors keep without a "
     "command"},
};

/// The game plays against the stand-in game server, which keeps a player of its own.
class PlayedOnline : public GameTest {
protected:
    PlayedOnline() {
        // The ship lies at Quamir's cell, where the forge and the enchanter are a row ashore.
        server.SetPlayer(GameDriver::Aboard(R"({
            "traveling": {"x": 13.5, "y": 12.5},
            "simple-resources": {"gold": {"amount": 5000}, "arkanite": {"amount": 200}},
            "triggers": {"townNets": {"state": 3}},
            "items": {"wood": {"c": {"1": {"amount": 10}}, "lid": 1}, "ironOre": {"c": {"1": {"amount": 6}}, "lid": 1}},
            "inventory": {"items": ["healthPotion", "1", "staminaTonic", "1", "wood", "1", "ironOre", "1"]}})")
                             .ToText());
        server.KeepPlayer([] { return GlobalState::RawNodeRepositories(); });
        game.Configure({{"Server", server.Url(StandInServer::Game)}});
    }

    Player& GetPlayer() { return game.GetPlayer(); }
    Encounter& Running() {
        return Deref(GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current());
    }
    CharacterView& Hero() { return Deref(Locator::Resolve<WorldLevelData>()->Hero()); }
    Vector3 HeroPosition() { return Hero().View()->Position(); }

    /// From the start screen into the encounter of a map point, as the chart's button leads there. The game
    /// is launched for it unless it is at its start screen already.
    void EnterEncounter(std::string_view point, bool launch = true) {
        if (launch) game.Start();
        EnterMapPointCommand::Create(GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[point]);
        game.Begin();
    }

    /// Walks to the right, swinging at whatever stands in the way and jumping where the hero stops.
    void FightOnUntil(FunctionRef<bool()> done, float seconds) { WalkUntil("D", done, seconds, true); }

    int Dead() {
        int dead = 0;
        for (const auto& room : Running().Rooms())
            for (const auto& enemy : room->Enemies) dead += enemy->IsDead();
        return dead;
    }

    /// The whole tutorial encounter, room by room, to the victory and back to the ship.
    void FightThroughTheTutorial(bool launch = true) {
        EnterEncounter("tutorial", launch);
        const auto& rooms = Running().Rooms();
        for (size_t i = 1; i < rooms.size(); ++i) {
            const EncounterRoom* start = Running().CurrentRoom();
            FightOnUntil([&] { return Running().CurrentRoom() != start; }, 40);
            ASSERT_NE(Running().CurrentRoom(), start) << "stuck in room " << i - 1;
        }
        FightOnUntil([&] { return game.IsShown("InteractiveObjects/Exit"); }, 20);
        EXPECT_GT(Dead(), 0);
        game.Tap("InteractiveObjects/Exit");
        game.WaitFor("VictoryWindow");
        game.Wait(0.5f);
        game.Tap("VictoryWindow/Frame/Body/Buttons/ExitButton");
        game.WaitForSection(SectionName::Ship);
    }

    /// Buys an offer in the shop as a player does: the HUD's button, the tab, the card and the confirmation.
    void Buy(std::string_view tab, std::string_view offerKey) {
        game.Tap("ShopButtonGO");
        game.WaitFor(tab);
        game.Tap(tab);
        game.Wait(0.3f);
        ShopCardBaseUI* card = nullptr;
        for (const Ref<IUIObject>& object : UIManager::Instance().UIObjects())
            if (auto* found = dynamic_cast<ShopCardBaseUI*>(object.Get());
                found && found->Offer().Key() == offerKey)
                card = found;
        ASSERT_NE(card, nullptr) << offerKey;
        SceneObject& button = Deref(card->GetSceneObject().Find("Button"));
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(button);
        ASSERT_TRUE(tap.Point) << tap.Problem;
        game.TapAt(*tap.Point);
        game.WaitFor("ConfirmButton");
        game.Tap("ConfirmButton");
        // What was bought is shown; then back to the deck.
        game.WaitFor("RewardOverlay/ConfirmButton");
        game.Tap("RewardOverlay/ConfirmButton");
        game.WaitFor("ShopWindow/CloseButton");
        game.Tap("ShopWindow/CloseButton");
        game.WaitUntilGone("ShopWindow/CloseButton");
        game.Wait(0.3f);
    }

    float HeroX() { return HeroPosition().x; }

    /// Walks with the keys until the hero stands at `x`.
    void WalkTo(float x) {
        const char* key = HeroX() < x ? "D" : "A";
        InputSimulator::KeyDown(key);
        game.WaitUntil("the place", [&] { return std::abs(HeroX() - x) < 0.8f; }, 15);
        InputSimulator::KeyUp(key);
        game.Step();
    }

    /// Walks to a window's object, taps the button that it offers, and waits for the window.
    void WalkToAndUse(float x, std::string_view window) {
        WalkTo(x);
        game.WaitFor("Use/Button");
        game.Tap("Use/Button");
        game.WaitFor(window);
        game.Wait(0.6f);
    }

    /// Taps a cell of a list as a finger would, where it is on the screen.
    void TapCell(SharedItemUIBase& cell) {
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(cell.GetSceneObject());
        ASSERT_TRUE(tap.Point) << tap.Problem;
        game.TapAt(*tap.Point);
        game.Wait(0.3f);
    }

    template <class TWindow>
    static TWindow* OpenWindow() {
        for (const Ref<WindowInfo>& entry : UIManager::Instance().Windows())
            if (auto* found = As<TWindow>(entry->Window.Get())) return found;
        return nullptr;
    }

    /// From the deck to Quamir by boat; the forge makes a cutlass of the ore and the wood, the captain takes
    /// it up, the enchanter sharpens it; and back to the ship from the jetty. Only the taking up is not a
    /// tap.
    void ForgeAndEnchantACutlassInTown() {
        game.TakeTheBoat(SectionName::Town);
        game.Wait(0.5f);

        WalkToAndUse(-21, "CreateButton");
        World::CraftWindowUI& forge = Deref(OpenWindow<World::CraftWindowUI>());
        SharedInventoryItemUIBase* recipe = nullptr;
        for (const auto& [description, cell] : forge.RecipeList().GetItemSlots())
            if (description->Key() == "cutlass1") recipe = cell.Get();
        ASSERT_NE(recipe, nullptr) << "the forge offers no cutlass";
        TapCell(*recipe);
        ASSERT_EQ(forge.SelectedRecipe(), recipe);
        game.Screenshot("Online/Forge");
        auto& cutlasses = GetPlayer().GetChild<ItemCollection>("items")["cutlass1"];
        const size_t before = cutlasses.GetSortedChildren().size();
        game.Hold("CreateButton", 1.3f);
        game.WaitFor("ConfirmButton");
        ASSERT_EQ(cutlasses.GetSortedChildren().size(), before + 1);
        game.Tap("ConfirmButton");
        game.Wait(0.5f);
        game.Tap("CloseButton");
        game.WaitUntil("the forge to close", [&] { return !OpenWindow<World::CraftWindowUI>(); }, 3);

        auto& cutlass = CastTo<EquipItem>(*cutlasses.GetSortedChildren().back());
        PathUtil::GetModel<Models::Hero>(GetPlayer(), "heroes.captain").ItemSlots()["weapon"].Equip(cutlass);

        WalkToAndUse(11.3f, "EnchantmentWindow");
        World::EnchantmentWindowUI& table = Deref(OpenWindow<World::EnchantmentWindowUI>());
        SharedInventoryItemUIBase* cell = nullptr;
        for (const auto& [item, slot] : Deref(table.ItemsList()).GetItemSlots())
            if (item == &cutlass) cell = slot.Get();
        ASSERT_NE(cell, nullptr) << "the enchanter does not offer the new cutlass";
        TapCell(*cell);
        const auto ore = [&] {
            return Inventory::Of(GetPlayer())
                .GetItemAmount(
                    *PathUtil::GetDescription<InventoryItemDescription>(GetPlayer(), "items.ironOre"));
        };
        const int oreBefore = ore();
        game.Screenshot("Online/Enchanter");
        game.Hold("CreateTrigger", 1.3f);
        game.WaitFor("ConfirmButton");
        EXPECT_EQ(ore(), oreBefore - 1) << "one attempt was paid for";
        game.Tap("ConfirmButton");
        game.Wait(0.4f);
        game.Tap("EnchantmentWindow/Frame/CloseButton");
        game.WaitUntilGone("EnchantmentWindow");

        WalkTo(-27);
        game.WaitFor("BoatButton/Button");
        game.Tap("BoatButton/Button");
        game.WaitForSection(SectionName::Ship);
        game.Wait(0.5f);
    }

    /// Everything the game has queued has reached the server.
    void Flushed() {
        const Ref<IFuture> flush = Locator::Resolve<CommunicationService>()->FlushAll();
        game.Await("the last batch", [&]() -> bool { return flush->HasEnded(); });
    }

    /// The differences between the game's player and the server's, past those that both sides are meant to
    /// have. Each of those is named here.
    std::vector<std::string> UnexplainedDifferences() {
        Flushed();
        EXPECT_THAT(server.Refusals(), IsEmpty());
        const std::vector<std::string> all = Compare(GetPlayer(), server.OwnPlayer());
        std::vector<std::string> left;
        for (const std::string& line : all) {
            const std::string path = line.substr(0, line.find(':'));
            const bool explained = std::ranges::any_of(ExplainedDifferences, [&](const Explained& known) {
                return std::regex_match(path, known.Path);
            });
            if (!explained) left.push_back(line);
        }
        return left;
    }

    StandInServer server;
    LogCapture log;
};

TEST_F(PlayedOnline, AFightAVoyageShoppingCraftingAndQuestsLeaveGameAndServerWithTheSamePlayer) {
    FightThroughTheTutorial();
    const JsonArray afterFight = server.Commands();
    std::set<std::string> ids;
    for (const Json& command : afterFight) ids.insert(command["id"].AsString());
    EXPECT_THAT(ids, Contains("killEnemy"));
    EXPECT_THAT(ids, Contains("pickUpItem"));
    EXPECT_THAT(UnexplainedDifferences(), IsEmpty()) << "after the fight";

    // The ship's shop, for the makings of a cutlass.
    Buy("ResourcesButton", "timber");
    Buy("ResourcesButton", "ore");
    ForgeAndEnchantACutlassInTown();
    EXPECT_THAT(UnexplainedDifferences(), IsEmpty()) << "after the shop, the forge and the enchanter";
    Player& player = GetPlayer();

    // A quest taken on as the net-mender's talk does it, then given up in the quests window.
    auto& errand = PathUtil::GetModel<Trigger>(player, "triggers.boardDeckhands");
    ActivateTriggerCommand::Create(errand);
    game.Tap("QuestsButtonGO");
    game.WaitFor("ReputationQuestsButtonTrigger");
    game.Tap("ReputationQuestsButtonTrigger");
    game.Wait(0.3f);
    game.Screenshot("Online/Quests");
    game.Tap("CancelQuestButton");
    game.Wait(0.3f);
    EXPECT_FALSE(errand.Activated());
    game.WaitFor("QuestsListWindow/CloseButton");
    game.Tap("QuestsListWindow/CloseButton");
    game.WaitUntilGone("QuestsListWindow/CloseButton");
    EXPECT_THAT(UnexplainedDifferences(), IsEmpty()) << "after the quests window";

    // A voyage along the chart.
    Traveling& ship = player.GetChild<Traveling>(BlEntityId::Traveling);
    ship.Start(ship.PosX(), ship.PosY(), ship.PosX() + 4, ship.PosY());
    game.WaitUntil("the end of the voyage", [&] { return ship.IsFinished(); }, 120);
    game.Wait(1);
    EXPECT_THAT(UnexplainedDifferences(), IsEmpty()) << "after the voyage";

    // Loaded afresh, the game has what the server has.
    game.Restart();
    EXPECT_THAT(UnexplainedDifferences(), IsEmpty()) << "after a restart";
}

/// A batch of the fight that fails: refused, or answered on a connection that drops. The notice, and then the
/// fight as the server has it.
struct Trouble {
    std::string_view Name;
    StandInServer::Reply Reply;
    MessageType Notice;
    /// Whether the server took the batch in, whatever became of its answer.
    bool Applied;
};

class PlayedOnlineInTrouble : public PlayedOnline, public testing::WithParamInterface<Trouble> {};

TEST_P(PlayedOnlineInTrouble, InTheMiddleOfAFightShowsTheNoticeAndComesBackWithTheServersPlayer) {
    const Trouble& trouble = GetParam();
    EnterEncounter("tutorial");
    FightOnUntil([&] { return Dead() > 0; }, 60);
    ASSERT_GT(Dead(), 0);
    Flushed();
    const int heard = Dead();

    const bool held = trouble.Reply.How == StandInServer::Delivery::Held;
    if (held) WebRequestHelper::SetTimeout(std::chrono::milliseconds(500));
    server.Script(StandInServer::Game, trouble.Reply);
    FightOnUntil([&] { return game.IsShown("OkButton"); }, 60);
    if (held) WebRequestHelper::SetTimeout(WebRequestHelper::DefaultTimeout);
    const int fought = Dead();
    const Weak<IContext> before = GlobalState::Context();
    game.Confirm(trouble.Notice);
    game.Screenshot(fmt::format("Online/AfterTheError_{}", trouble.Name));
    game.Await("the restart", [&]() -> bool { return GlobalState::Context().Get() != before.Get(); });
    game.WaitForStartScreen();
    EXPECT_THAT(log.TakeErrors(),
                Contains(HasSubstr(trouble.Notice == MessageType::ServerError2 ? "Server error"
                                                                               : "connection error")));

    // The game has what the server has: a refused fall did not happen, one that the server took in did.
    EXPECT_THAT(UnexplainedDifferences(), IsEmpty());
    game.Begin();
    if (trouble.Applied) {
        EXPECT_GT(Dead(), heard) << "the falls that the server took in count";
        EXPECT_LE(Dead(), fought);
    } else EXPECT_EQ(Dead(), heard) << "no fall after the refusal counts";
    game.Screenshot(fmt::format("Online/BackInTheFight_{}", trouble.Name));
    // The shore heals the party again on its return, and that goes to the server before the game ends.
    Flushed();
}

INSTANTIATE_TEST_SUITE_P(
    Online, PlayedOnlineInTrouble,
    testing::Values(Trouble{"Refused", {.Body = "error"}, MessageType::ServerError2, false},
                    Trouble{"Dropped",
                            {.Body = "ok", .How = StandInServer::Delivery::Cut},
                            MessageType::ServerError1,
                            true},
                    Trouble{"TimedOut",
                            {.Body = "ok", .How = StandInServer::Delivery::Held},
                            MessageType::ServerError1,
                            false}),
    [](const testing::TestParamInfo<Trouble>& info) { return std::string(info.param.Name); });

TEST_F(PlayedOnline, AFloorOfTheVaultEnteredByItsDoorIsWhereTheServerPlaysTheFightToo) {
    server.SetPlayer(GameDriver::InTheVaultsHall().ToText());
    game.Start();
    game.Begin();
    ASSERT_TRUE(WorldWindows::Open(UiWindowType::DungeonEntranceWindowUI, ""));
    game.WaitFor("DungeonEntranceWindow");
    game.Wait(0.5f);
    game.Tap("Slot1/SlotButton");
    game.WaitForSection(SectionName::Encounter);
    const EncounterRoom* start = Running().CurrentRoom();
    FightOnUntil([&] { return Running().CurrentRoom() != start; }, 60);
    ASSERT_NE(Running().CurrentRoom(), start);
    game.Screenshot("Online/VaultFloor");
    EXPECT_THAT(UnexplainedDifferences(), IsEmpty());
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(server.OwnPlayer()).Current()).Key(), "vault1");

    // Loaded afresh, the party is still on the floor, with what it has picked up there.
    game.Restart();
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(GetPlayer()).Current()).Key(), "vault1");
    EXPECT_THAT(UnexplainedDifferences(), IsEmpty()) << "after a restart";
}

/// The settings of the replay bot that stands in the splash scene.
void SetUpBot(BotComponent& bot, const std::map<std::string, std::string, std::less<>>& settings) {
    for (const Field& field : ListFields([&](Fields& fields) { bot.Describe(fields); }))
        if (const auto setting = settings.find(field.Name); setting != settings.end())
            *static_cast<std::string*>(field.Value) = setting->second;
}

TEST_F(PlayedOnline, ARecordedSessionOfCommandsWithHandlersReplaysThroughTheBotToTheSamePlayer) {
    const fs::path recording = game.DataFolder() / ".." / "Sessions" / "recording";
    Files::CreateFolder(recording);
    game.LaunchGame();
    GlobalState::SetSession(recording.string());
    game.WaitForStartScreen();
    game.Restart(); // the player is recorded as it is loaded

    // Into the fight until an enemy falls, and out of it by running away.
    EnterEncounter("tutorial", /*launch=*/false);
    FightOnUntil([&] { return Dead() > 0; }, 60);
    ASSERT_GT(Dead(), 0);
    game.Tap("RunAwayButton/Button");
    game.WaitFor("ApproveButton");
    game.Tap("ApproveButton");
    game.WaitForSection(SectionName::Ship);
    ForgeAndEnchantACutlassInTown();
    Player& player = GetPlayer();
    auto& errand = PathUtil::GetModel<Trigger>(player, "triggers.boardDeckhands");
    ActivateTriggerCommand::Create(errand);
    DismissTriggerCommand::Create(errand);
    Traveling& ship = player.GetChild<Traveling>(BlEntityId::Traveling);
    ship.Start(ship.PosX(), ship.PosY(), ship.PosX() + 3, ship.PosY());
    game.WaitUntil("the end of the voyage", [&] { return ship.IsFinished(); }, 120);
    EXPECT_THAT(UnexplainedDifferences(), IsEmpty());
    game.Restart();
    game.Quit();

    const std::string log = Files::Read(recording / "commands.txt");
    for (const char* id :
         {"killEnemy", "runAway", "createItem", "enchantItem", "dismissTrigger", "travelingStarted"})
        EXPECT_THAT(log, HasSubstr(std::string("\"") + id + "\"")) << id;
    EXPECT_THAT(log, Not(HasSubstr("shopOfferBuy")));

    // The bot replays the recording on a build of its own, against a game server that only listens.
    StandInServer listener;
    listener.Serve("/stat", "upload");
    game.Configure(
        {{"Bot", true}, {"Server", listener.Url(StandInServer::Game)}, {"Auth", "http://127.0.0.1:1/"}});
    game.LaunchGame();
    game.WaitUntil("the bot's buttons", [] { return Scenes::FindComponent<BotComponent>() != nullptr; });
    auto& bot = Deref(Scenes::FindComponent<BotComponent>());
    SetUpBot(bot,
             {{"directory", "recording"}, {"statServer", listener.Url("/stat")}, {"serverKey", "replayer"}});
    game.Wait(1);
    game.Screenshot("Online/BotButtons");
    // "Start" is drawn at 100, 100 from the top left, 200 by 50.
    game.TapAt({200, static_cast<float>(PlayDriver::DefaultScreen.y) - 125});
    game.Await("the replayed player", [] { return GlobalState::Initialized(); });
    EXPECT_EQ(listener.Requests("/stat").size(), 1u);
    // With its services, the world section starts for the replayed player.
    game.WaitForStartScreen();

    std::vector<std::string> left;
    for (const std::string& line : Compare(GetPlayer(), server.OwnPlayer())) {
        const std::string path = line.substr(0, line.find(':'));
        if (!std::ranges::any_of(ExplainedDifferences,
                                 [&](const Explained& known) { return std::regex_match(path, known.Path); }))
            left.push_back(line);
    }
    EXPECT_THAT(left, IsEmpty());
    EXPECT_EQ(listener.Commands().size(), server.Commands().size());
}

} // namespace
} // namespace Saltwake::Play
