#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"
#include "Shell/Game/Services/Replay/BotComponent.h"
#include "tests/Model/Game.Models/Support/ShippedData.h"
#include "tests/Shell/Net/NetTest.h"

#include <gmock/gmock.h>

namespace Saltwake::Game {

namespace {

/// A recording of a captain who equips a cutlass and enchants it, replayed against the stand-in server.
class ReplayBot : public NetTest {
protected:
    ReplayBot() {
        const JsonObject section{{"Server", server.Url(StandInServer::Game)}, {"Bot", true}};
        Write("config.json", Json(JsonObject{{"Test", section}}).ToText());
        Config::Load("Test");
        GlobalState::SetRawNodeRepositories(RawNode(ShippedData::GameData()));
        server.Serve("/stat", "upload");
        // This player only supplies the start state. Money and items go in before it is
        // serialized, so the replay begins with them.
        Player& start = LoadPlayer(
            "{}", R"({"simple-resources": {"gold": {"amount": 90000}, "arkanite": {"amount": 900}}})");
        for (const auto& [key, amount] : {std::pair{"cutlass2", 1}, {"ironOre", 10}}) {
            const auto& kind = start.GetChild<ItemCollection>("items")[key].Description();
            Inventory::Of(start).PutItems(CastTo<const InventoryItemDescription>(kind), amount);
        }
        startState = start.Serialize().ToText();
        Files::Write(folder / "player.json", startState);

        // A test may start the bot several times, so a service that is already registered is kept.
        BotComponent::SetServiceRegistration([this](Player& player) {
            if (Locator::Resolve<CommunicationService>()) return;
            const auto communication = New<CommunicationService>("key", New<MockCommunicationProvider>());
            communication->Attach(player);
            Register({communication});
        });
        Set("directory", std::string("recording"));
        Set("statServer", server.Url("/stat"));
        Set("serverKey", std::string("replayer"));
    }
    // The callback captures this fixture, so it must not outlive it.
    ~ReplayBot() override { BotComponent::SetServiceRegistration({}); }

    // Writes a field of the bot by its described name. T has to be the field's exact type, since
    // the cast from a void pointer checks nothing; hence the explicit std::string around literals.
    // A name that matches no field changes nothing.
    template <class T>
    void Set(std::string_view name, T value) {
        for (const Field& field : ListFields([&](Fields& fields) { bot->Describe(fields); }))
            if (field.Name == name) *static_cast<T*>(field.Value) = value;
    }

    // Taking lines from the capture removes them there, so they are gathered in infos. A later
    // call can then still find a line that an earlier call took.
    bool Logged(std::string_view text) {
        for (std::string& line : log.TakeInfos()) infos.push_back(std::move(line));
        return std::ranges::any_of(infos,
                                   [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    void Record(std::string_view commands) { Files::Write(folder / "commands.txt", commands); }

    // Looked up at each call in the player GlobalState holds at that moment, so no test keeps a
    // reference from before Start.
    EquipItem& Cutlass() {
        return CastTo<EquipItem>(
            GlobalState::GetPlayer().GetChild<ItemCollection>("items")["cutlass2"].GetChild("1"));
    }

    static constexpr std::string_view Equip =
        R"([{"id":"equipItem","ts":1,"heroPath":"heroes.captain","itemPath":"items.cutlass2","itemKey":"1"}])";
    static constexpr std::string_view Enchant =
        R"([{"id":"enchantItem","ts":2,"path":"items.cutlass2","key":"1"}])";

    // Declared before the folder below, whose initializer already asks for the data path and has
    // to get the temporary one.
    TemporaryFolders folders;
    std::filesystem::path folder = [] {
        const auto path = Folders::Data() / ".." / "Sessions" / "recording";
        Files::CreateFolder(path);
        return path;
    }();
    std::string startState;
    std::vector<std::string> infos;
    Ref<BotComponent> bot = New<BotComponent>();
};

TEST_F(ReplayBot, ReplaysTheMarkedBatchesAndSendsThemAgain) {
    // A batch counts only after a marker line. The Enchant at the top and the changeName behind
    // Equip have none, so they are skipped. That leaves two batches, Equip and Enchant, and an
    // enchantment of 1 rather than 2.
    Record(fmt::format("{}\n---\nEquipItemCommand\n{}\n{}\n-\n{}\n", Enchant, Equip,
                       R"([{"id":"changeName","name":"x"}])", Enchant));
    // Start returns when the recording has been played, so the checks below need no waiting.
    bot->Start();

    EXPECT_TRUE(GlobalState::Initialized());
    EXPECT_EQ(Cutlass().Enchantment(), 1);
    EXPECT_EQ(
        PathUtil::GetModel<Hero>(GlobalState::GetPlayer(), "heroes.captain").ItemSlots()["weapon"].GetItem(),
        &Cutlass());
    // The start state goes up once, byte for byte as it stands in player.json.
    const auto uploads = server.Requests("/stat");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].Body, startState);
    EXPECT_EQ(uploads[0].Headers.Find("id"), "replayer");
    EXPECT_EQ(uploads[0].Headers.Find("cmd"), "upload");
    const auto batches = server.Requests(StandInServer::Game);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Body, Equip);
    // The one serverKey field appears as "id" in the upload and as "userId" in the batches.
    EXPECT_EQ(batches[1].Headers.Find("userId"), "replayer");
    EXPECT_TRUE(Logged("Upload is OK"));
    EXPECT_TRUE(Logged("EquipItemCommand"));
}

TEST_F(ReplayBot, StepModeWaitsForContinue) {
    // The break line stands between the batches. Start therefore returns with one batch sent and
    // the cutlass still at 0, and Continue brings that to two batches and 1.
    Record(fmt::format("-\n{}\nbreak\n-\n{}\n", Equip, Enchant));
    // This early call must not be remembered, or the bot would run through the break.
    bot->Continue(); // Nothing waits yet.
    bot->Start();
    EXPECT_EQ(server.Requests(StandInServer::Game).size(), 1u);
    EXPECT_EQ(Cutlass().Enchantment(), 0);
    EXPECT_TRUE(Logged(">>>> Wait interrupt"));

    bot->Continue();
    EXPECT_EQ(Cutlass().Enchantment(), 1);
    EXPECT_EQ(server.Requests(StandInServer::Game).size(), 2u);
}

TEST_F(ReplayBot, StopsAtTheFirstFailure) {
    struct Case {
        std::function<void()> Arrange;
        std::string Error;
    };
    // Answers have to match exactly: "UPLOAD" is not "upload", and "OK" is not "ok". In the last
    // case the bot meets a message it has no handler for, and the valid batch behind it must not
    // go out.
    const std::vector<Case> cases{
        {[&] { Set("statServer", std::string()); }, "Specify stat server"},
        {[&] { server.Script("/stat", {.Body = "UPLOAD"}); }, "Upload error"},
        {[&] { server.Script(StandInServer::Game, {.Body = "OK"}); }, "Error"},
        {[&] { Record(fmt::format("-\n{}\n-\n{}\n", R"([{"id":"shopOfferBuy"}])", Equip)); },
         "Unknown message: shopOfferBuy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Error);
        // The address and the recording are set again in each round, because the previous case may
        // have changed them.
        Set("statServer", server.Url("/stat"));
        Record(fmt::format("-\n{}\n-\n{}\n", Equip, Enchant));
        c.Arrange();
        // The server keeps the requests of earlier rounds, so only the difference counts. It is 0
        // when the bot fails before sending and 1 when the server's answer is the failure; 2 would
        // mean that it went on.
        const size_t sent = server.Requests(StandInServer::Game).size();
        try {
            bot->Start();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.Error);
        }
        // The failing batch is the last that went out.
        EXPECT_LE(server.Requests(StandInServer::Game).size(), sent + 1);
    }
}

TEST_F(ReplayBot, GivesUpOnAServerThatNeverAnswersAfterTheGamesTimeOut) {
    // The bot sends as the game does, so the game's time-out holds for it too.
    WebRequestHelper::SetTimeout(std::chrono::milliseconds(300));
    Record(fmt::format("-\n{}\n", Equip));
    // The server takes the request but holds back the answer, so only the time-out can end the
    // wait.
    server.Script(StandInServer::Game, {.Body = "ok", .How = StandInServer::Delivery::Held});
    const auto started = std::chrono::steady_clock::now();
    try {
        bot->Start();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_THAT(std::string(error.what()), testing::HasSubstr("cannot be reached"));
    }
    // Five seconds is generous beside the 300 milliseconds set above, which keeps a slow machine
    // from failing the test.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // The held answer is let go, and the time-out, which is shared by the whole process, returns
    // to its default for the tests that follow.
    server.Release();
    WebRequestHelper::SetTimeout(WebRequestHelper::DefaultTimeout);
}

} // namespace

} // namespace Saltwake::Game
