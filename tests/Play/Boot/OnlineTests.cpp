#include "App/Bootstrap/GameData.h"
#include "App/Game.Start/StartSection.h"
#include "Base/Strings.h"
#include "Engine/Platform/Compression.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/HttpClient.h"
#include "Engine/Platform/Services.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Game/AuthMethods/AuthMethodConstants.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Components/TagComponent.h"
#include "Shell/Game/Sequences/SequenceCloseButton.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"
#include "tests/Play/Boot/BootTest.h"
#include "tests/Shell/Support/StandInServer.h"

#include <thread>

namespace Saltwake::Play {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Delivery = StandInServer::Delivery;

constexpr std::string_view Account = StandInServer::Account;
constexpr std::string_view GameServer = StandInServer::Game;
constexpr std::string_view Versions = "/versions";
constexpr std::string_view LastPack = "/repos/7/last.txt";

// Game services that are present and agree at once: both callbacks run inside the call itself,
// with no frame in between. The code contains the word "secret", so a search of the log can find
// it.
struct SignedInPlayer : GameServices {
    bool IsAvailable() const override { return true; }
    void Authenticate(std::function<void(SignInStatus)> finished) override {
        finished(SignInStatus::Success);
    }
    void RequestServerSideAccess(bool, std::function<void(std::optional<std::string>)> finished) override {
        finished("secret-auth-code");
    }
};

class Online : public BootTest {
protected:
    // The 7 in ver.txt is the folder under /repos that the game asks for packs. The name "Served"
    // marks the server's lasting player, so a test that reads it knows where the player came from.
    Online() {
        game.WriteContent("_Data/ver.txt", "7");
        server.SetPlayer(GameDriver::Aboard(R"({"settings": {"name": "Served"}})").ToText());
    }

    /// The game has nothing but the servers that are named.
    void Use(std::initializer_list<std::string> settings, bool packMessage = false) {
        const std::map<std::string, std::string_view> paths{
            {"CheckVerUrl", Versions}, {"ReposUrl", "/repos"}, {"Auth", Account}, {"Server", GameServer}};
        JsonObject section;
        // The lookup with at() throws for a setting that is not in the table, so a misspelt name
        // fails the test instead of quietly leaving a server out.
        for (const std::string& setting : settings) section.Add(setting, server.Url(paths.at(setting)));
        if (packMessage) section.Add("PackMessage", true);
        game.Configure(std::move(section));
    }

    /// The game's own data and the given files, as a ZIP.
    std::string Pack(const std::map<std::string, std::string>& extraFiles) {
        // Composing the game's data takes a launch of its own, so it is done for the first pack
        // and kept. A test that publishes two packs, "a" and then "b", launches for it once.
        if (_gameData.IsNull()) game.Launch([this] { _gameData = ComposeRepo(); });
        const TemporaryFolder folder;
        for (const auto& [key, collection] : _gameData.AsObject())
            folder.Write("files/" + key, collection.ToText());
        for (const auto& [name, text] : extraFiles) folder.Write("files/" + name, text);
        // The archive is written beside the "files" folder and not into it, so it cannot become
        // part of what is being zipped.
        Compression::CreateZip(folder.Path() / "files", folder.Path() / "pack");
        return Files::Read(folder.Path() / "pack");
    }

    // Makes the list name this pack and serves the pack under that name. Publishing "b" after "a"
    // changes what the list says, which is how a test announces a newer pack.
    void Publish(const std::string& name, std::string pack) {
        server.Serve(LastPack, name);
        server.Serve("/repos/7/" + name, std::move(pack));
    }

    std::vector<fs::path> CachedPacks() { return Files::ListFolders(game.CacheFolder() / "repo"); }
    // A missing header reads as "(absent)", so it cannot be confused with one that was sent empty.
    static std::string Header(const HttpRequest& request, std::string_view name) {
        return request.Headers.Find(name).value_or("(absent)");
    }

    StandInServer server;
    LogCapture log;

private:
    // Null until Pack first needs it. The test framework builds a new fixture for each test, so
    // the data is not carried from one test to the next.
    Json _gameData;
};

TEST_F(Online, AFirstRunAsksEveryServerInTurnAndTellsNoSecret) {
    using testing::MatchesRegex;
    using testing::UnorderedElementsAre;
    SignedInPlayer services;
    // Declared after the services it refers to, so it is destroyed before them.
    const GameServices::Override replacement(services);
    // The game's build is 1, and here it stands between 10 and 101 with a space on either side.
    // The entry has to be found in spite of the spaces.
    server.Serve(Versions, "10, 1 ,101");
    // "motto.bak" holds broken JSON, yet the start must succeed: a file with that ending is not
    // read as data. The same text under the plain name "motto" ends the game in a later test.
    Publish("a", Pack({{"motto", R"({"text": "Fair winds"})"}, {"motto.bak", "{"}}));
    Use({"CheckVerUrl", "ReposUrl", "Auth", "Server"}, /*packMessage=*/true);
    game.LaunchGame();
    game.Confirm(MessageType::PrivacyPolicy);
    game.WaitForStartScreen();

    // The version list and the pack are plain GETs that tell nothing of the player.
    for (const std::string_view path : {Versions, LastPack, std::string_view("/repos/7/a")}) {
        SCOPED_TRACE(path);
        const std::vector<HttpRequest> asked = server.Requests(path);
        // Stops the test when the count is wrong, because the lines below read the first element.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].Method, "GET");
        EXPECT_THAT(StandInServer::HeadersOf(asked[0]), IsEmpty());
        EXPECT_EQ(asked[0].Body, "");
    }
    // Requests are looked up by the path without its query, while Url holds both. The pattern has
    // to match the whole of it, so nothing may follow the 22 characters of rnd.
    EXPECT_THAT(server.Requests(Versions)[0].Url, MatchesRegex("/versions\\?rnd=[A-Za-z0-9_-]{22}"));

    const std::vector<HttpRequest> account = server.Requests(Account);
    // The device's own account comes first: "get" with the key from account.id yields the server
    // key. Only then does "bind" attach the outside account to that key, so the order of the two
    // requests matters.
    ASSERT_EQ(account.size(), 2u);
    EXPECT_THAT(StandInServer::HeadersOf(account[0]),
                UnorderedElementsAre("cmd: get", "method: local",
                                     "clientKey: " + Files::Read(game.DataFolder() / "account.id")));
    EXPECT_THAT(StandInServer::HeadersOf(account[1]),
                UnorderedElementsAre("cmd: bind", "method: google", "authCode: secret-auth-code",
                                     "serverKey: " + std::string(StandInServer::ServerKey)));
    EXPECT_THAT(account, Each(testing::Field(&HttpRequest::Method, "GET")));
    EXPECT_EQ(GlobalState::AuthType(), "google");

    const std::string userId = "userId: " + std::string(StandInServer::ServerKey);
    const HttpRequest fetch = server.Requests(GameServer).at(0);
    EXPECT_EQ(fetch.Method, "POST");
    // The whole body is compared: the first fetch is a single object and not an array, as the
    // batches further down are.
    EXPECT_EQ(fetch.Body, R"({"id":"getPlayer","ts":0})");
    EXPECT_THAT(StandInServer::HeadersOf(fetch),
                UnorderedElementsAre("Content-Type: application/json", userId,
                                     "ver: " + BuildInfo::AppVersion(), "build: 1"));
    EXPECT_EQ(PlayerName(), "Served");
    EXPECT_EQ(GlobalState::RawNodeRepositories().GetNode("motto").GetString("text"), "Fair winds");

    // A long batch goes packed, with the user's key alone beside its type.
    for (int rename = 0; rename < 8; ++rename) Rename("Maren" + std::to_string(rename));
    game.Restart();
    const std::vector<HttpRequest> sent = server.Requests(GameServer);
    // A body that starts with the byte FE is packed. The batches of the start may have gone out
    // before this one, so it is searched for and not taken by its position.
    const auto batch = std::ranges::find_if(
        sent, [](const HttpRequest& request) { return request.Body.starts_with('\xFE'); });
    ASSERT_NE(batch, sent.end());
    EXPECT_EQ(batch->Method, "POST");
    EXPECT_THAT(StandInServer::HeadersOf(*batch),
                UnorderedElementsAre("Content-Type: application/octet-stream", userId));
    // The first byte is the marker and not part of the deflated data, so it is cut off before
    // inflating. What remains must be one array of exactly eight renames.
    EXPECT_THAT(Compression::Inflate(batch->Body.substr(1)),
                MatchesRegex(R"(\[(\{"id":"changeName","ts":[0-9]+,"name":"Maren[0-7]"\},?){8}\])"));

    // An error would fail the test by itself.
    std::vector<std::string> lines = log.TakeInfos();
    std::ranges::move(log.TakeWarnings(), std::back_inserter(lines));
    // Shows that the log was captured at all. With no lines, the check for secrets below would
    // pass without having looked at anything.
    EXPECT_THAT(lines, Contains("BUILD NUMBER: 1"));
    EXPECT_THAT(lines, Each(Not(testing::AnyOf(HasSubstr("secret"), HasSubstr(GlobalState::ClientKey())))));

    // Neither the terms, the binding, the version check nor the pack comes again, and nothing is saved here.
    EXPECT_EQ(Header(server.Requests(Account).at(2), "method"), "google");
    EXPECT_EQ(server.Requests(Account).size(), 3u);
    // One request for the version list and one for the pack's name, both from before the restart.
    EXPECT_EQ(server.Requests(Versions).size() + server.Requests(LastPack).size(), 2u);
    game.Quit();
    EXPECT_FALSE(Files::Exists(game.DataFolder() / "data.json"));
}

TEST_F(Online, ABuildThatIsNotListedGetsNoFurtherThanTheStore) {
    struct Store : AppPages {
        std::vector<std::string> Opened;
        // The comma expression records the address and then returns true, which tells the game
        // that the page was opened.
        bool OpenStorePage(const std::string& address) override { return Opened.push_back(address), true; }
    } store;
    const AppPages::Override replacement(store);
    server.Script(Versions, {.Status = 500});
    // The text would list this build, but the connection breaks off, so the answer must count as a
    // failure and not as permission.
    server.Script(Versions, {.Body = "1", .How = Delivery::Cut});
    // Neither is a list that leaves this build out.
    server.Script(Versions, {.Body = ""});
    // The page mentions build 1 in its text and must still not let the game in.
    server.Script(Versions, {.Body = "<html><p>Builds 1, 2</p></html>"});
    server.Script(Versions, {.Body = "1", .How = Delivery::Held});
    // Both entries begin with the digit 1 but neither is build 1, so the list refuses the game. A
    // search for the bare digit would let it in.
    server.Serve(Versions, "10, 11,");
    Use({"CheckVerUrl", "Auth"});
    // Keeps the wait for the held reply, the last of the five failures, down to a second. The
    // value is set through a static call and not on this game, so it is put back after the loop.
    WebRequestHelper::SetTimeout(std::chrono::seconds(1));
    game.LaunchGame();
    for (int failure = 0; failure < 5; ++failure) {
        if (failure == 0) {
            game.Await("the notice", [&] { return game.IsShown("OkButton"); });
            game.Wait(0.5f);
            game.Screenshot("Boot/Unreachable");
        }
        game.Confirm(MessageType::RepoError);
    }
    WebRequestHelper::SetTimeout(WebRequestHelper::DefaultTimeout);
    game.Await("the notice", [&] { return game.IsShown("OkButton"); });
    game.Wait(0.5f);
    game.Screenshot("Boot/Refused");
    game.Confirm(MessageType::Upgrade);
    // The notice is there again after it was confirmed. There is no way past it, and each
    // confirmation opens the store once, hence two addresses below.
    game.Confirm(MessageType::Upgrade);
    game.Wait(2);
    game.Screenshot("Boot/Upgrade");

    EXPECT_THAT(store.Opened,
                testing::AllOf(testing::SizeIs(2), Each(testing::StartsWith("market://details?id="))));
    // The sign-in is configured too, so an empty list shows that the refusal stops the boot before
    // it.
    EXPECT_THAT(server.Requests(Account), IsEmpty());
    game.Quit();
}

TEST_F(Online, APackIsFetchedOnceAndReplacesTheOneBeforeIt) {
    Publish("a", Pack({}));
    Use({"ReposUrl"});
    game.Start();
    // The list still names "a", which is in the cache by now, so the archive itself is not
    // requested a second time.
    game.Start();
    EXPECT_EQ(server.Requests("/repos/7/a").size(), 1u);

    Publish("b", Pack({{"motto", "{}"}}));
    game.Start();
    // The folder of "a" has to be gone, not merely unused.
    EXPECT_THAT(CachedPacks(), ElementsAre(game.CacheFolder() / "repo/b"));
    EXPECT_TRUE(GlobalState::RawNodeRepositories().HasKey("motto"));
}

TEST_F(Online, ABadPackNameOrArchiveLeavesNothingInTheCacheAndIsAskedForAgain) {
    // "xx/escaped" is as long as "../escaped". The swap below therefore moves no offset in the
    // archive, and the entry that points out of its folder is the only thing wrong with it.
    const std::string pack = Pack({{"xx/escaped", "{}"}});
    Publish("a", pack);
    // Names that are not a plain file name. The last one shows that a trailing line break is
    // refused and not trimmed away, since "a" alone would be accepted.
    const std::vector<std::string> names{"", ".", "..", "../a", "a\\b", "a\n"};
    for (const std::string& name : names) server.Script(LastPack, {.Body = name});
    const std::vector<std::string> archives{"<html>", pack.substr(0, pack.size() / 2),
                                            Strings::Replace(pack, "xx/escaped", "../escaped")};
    for (const std::string& archive : archives) server.Script("/repos/7/a", {.Body = archive});
    Use({"ReposUrl"});
    game.LaunchGame();
    // Six names and three archives make nine notices. The names are used up first; from then on
    // the list answers "a", and the bad archives follow until the good one is served.
    for (size_t failure = 0; failure < names.size() + archives.size(); ++failure) {
        game.Await("an overlay", [&] { return game.IsShown("OkButton"); });
        // Checked while the notice is still up, before the next attempt could clear away what a
        // failed one had left.
        EXPECT_THAT(Files::ListRecursively(game.CacheFolder()), IsEmpty());
        EXPECT_THAT(CachedPacks(), IsEmpty());
        game.Confirm(MessageType::RepoError);
    }
    game.WaitForStartScreen();
    // Only the archives log an error. A refused name shows the same notice but leaves no line.
    EXPECT_EQ(log.TakeErrors().size(), archives.size());
}

TEST_F(Online, APackThatIsGoneIsReplacedByTheOneThatTheListNamesNow) {
    server.Script(LastPack, {.Body = "a"});
    server.Script("/repos/7/a", {.Body = "a", .How = Delivery::Cut});
    // No pack is published as "b", so the request for it fails. The list then falls back to its
    // lasting answer, "c".
    server.Script(LastPack, {.Body = "b"});
    Publish("c", Pack({}));
    Use({"ReposUrl"});
    game.LaunchGame();
    // The first pack breaks off, the second is not there: each is a notice, and the list is read again.
    game.Confirm(MessageType::RepoError);
    game.Confirm(MessageType::RepoError);
    game.WaitForStartScreen();
    EXPECT_THAT(CachedPacks(), ElementsAre(game.CacheFolder() / "repo/c"));
    EXPECT_EQ(server.Requests(LastPack).size(), 3u);
    EXPECT_EQ(server.Requests("/repos/7/b").size(), 1u);
}

TEST_F(Online, APackWithBrokenDataEndsTheGameAndIsNotKept) {
    // The archive itself is sound, so it is unpacked and the failure comes only when its data is
    // read. This ends the game, where a bad archive gives a notice and another attempt.
    Publish("a", Pack({{"motto", "{"}}));
    Use({"ReposUrl"});
    game.LaunchGame();
    ExpectFailure();
    // The error names the file by its place in the cache, which tells which pack and which
    // collection were broken.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("repo/a/motto")));
    EXPECT_THAT(CachedPacks(), IsEmpty());
}

TEST_F(Online, TheSignInIsRepeatedUntilItSucceedsAndAFailedBindingIsOfferedOnce) {
    const StandInServer::Reply failures[] = {{.Body = "nouser-error"},
                                             {.Status = 503},
                                             {.Body = "garbled"},
                                             {.Body = "a:b-c", .How = Delivery::Cut},
                                             {.Body = "a:b-c", .How = Delivery::Held}};
    for (const auto& failure : failures) server.Script(Account, failure);
    Use({"Auth"});
    WebRequestHelper::SetTimeout(std::chrono::seconds(1));
    game.LaunchGame();
    game.Confirm(MessageType::PrivacyPolicy);
    // One notice for each scripted reply. After the fifth is confirmed, the sign-in gets the
    // server's ordinary answer.
    for (size_t failure = 0; failure < std::size(failures); ++failure) game.Confirm(MessageType::AuthError);
    WebRequestHelper::SetTimeout(WebRequestHelper::DefaultTimeout);
    // A desktop has no game services to bind to.
    game.Confirm(MessageType::AuthError);
    game.WaitForStartScreen();
    EXPECT_EQ(GlobalState::ServerKey(), StandInServer::ServerKey);
    // The failed binding leaves the player signed in with the device's own account.
    EXPECT_EQ(GlobalState::AuthType() + "-" + GlobalState::AuthId(), "local-1");
    log.TakeErrors();

    // No notice is confirmed here, so the start has to get through without offering the binding
    // again.
    game.Start();
}

TEST_F(Online, AnOutsideAccountThatTheServerDoesNotKnowFallsBackToTheDevices) {
    SignedInPlayer services;
    const GameServices::Override replacement(services);
    Use({"Auth"});
    game.LaunchGame();
    game.Confirm(MessageType::PrivacyPolicy);
    game.WaitForStartScreen();

    // Queued only after the first run has bound the outside account, so it answers the sign-in of
    // the second run.
    server.Script(Account, {.Body = "nouser-error"});
    game.LaunchGame();
    game.Confirm(MessageType::AuthNoUserError);
    game.WaitForStartScreen();
    EXPECT_EQ(AuthMethodConstants::GetAuthMethod(), "local");
    EXPECT_EQ(GlobalState::AuthType(), "local");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("nouser-error"));
}

TEST_F(Online, EveryUselessAnswerToGetPlayerIsAFailedFetch) {
    const std::string player = GameDriver::Aboard().ToText();
    // A usable time, so that in the replies that carry it the body or the delivery alone is to
    // blame.
    const std::vector<HttpHeaders::Field> time{{"time", "1000"}};
    // The last three carry a good player and fail for other reasons: no time at all, a time that
    // is not a number, and a connection that breaks off.
    const StandInServer::Reply failures[] = {
        {.Status = 500},
        {.Body = "error", .Headers = time},
        {.Body = "<html>", .Headers = time},
        {.Body = "null", .Headers = time},
        // Objects, but no player's state.
        {.Body = "{}", .Headers = time},
        {.Body = R"({"settings": []})", .Headers = time},
        {.Body = "\xFEgarbled", .Headers = time},
        {.Body = player},
        {.Body = player, .Headers = {{"time", "noon"}}},
        {.Body = player, .Headers = time, .How = Delivery::Cut},
    };
    for (const auto& failure : failures) server.Script(GameServer, failure);
    Use({"Server"});
    game.LaunchGame();
    for (size_t failure = 0; failure < std::size(failures); ++failure) game.Confirm(MessageType::DataError);
    game.WaitForStartScreen();
    EXPECT_EQ(PlayerName(), "Served");
    log.TakeErrors();

    // The failures are forgotten, and a pause sends what is queued.
    Rename("Maren");
    Application::Current().SetPaused(true);
    // Without frames, so that the flush timer cannot be what sends it.
    for (int attempt = 0; attempt < 3000 && server.Commands().empty(); ++attempt) {
        // Without frames the requests have to be driven by hand. 3000 rounds of 10 ms give the
        // batch about 30 seconds to arrive.
        HttpClient::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(server.Commands(), Not(IsEmpty()));
}

TEST_F(Online, AFetchThatTimesOutIsRepeatedAndTheClockFollowsTheServer) {
    // A day in milliseconds, 86,400,000. The server's clock is set 30 of these ahead, far more
    // than a slow test run could explain.
    constexpr int64_t Day = 24 * 60 * 60 * 1000;
    server.Script(GameServer, {.How = Delivery::Held});
    Use({"Server"});
    game.LaunchGame();
    WebRequestHelper::SetTimeout(std::chrono::milliseconds(500));
    game.Await("the time-out", [&] { return game.IsShown("OkButton"); });
    WebRequestHelper::SetTimeout(WebRequestHelper::DefaultTimeout);
    log.TakeErrors();

    const int64_t serverTime = Clock::UtcNowMs() + 30 * Day;
    // Replies may be packed like batches: the marker byte FE and then the deflated text.
    server.Script(GameServer, {.Body = '\xFE' + Compression::Deflate(GameDriver::Aboard().ToText()),
                               .Headers = {{"time", std::to_string(serverTime)}}});
    game.Confirm(MessageType::DataError);
    game.WaitForStartScreen();
    // The player's clock has to run on from the server's time, so the difference is small and not
    // negative. If the device's clock were used, it would be about minus 30 days.
    EXPECT_THAT(game.GetPlayer().UtcNow() - serverTime, testing::AllOf(testing::Ge(0), testing::Lt(Day)));
}

TEST_F(Online, ARestartAndAQuitSendTheLastCommandsFirst) {
    Use({"Server"});
    game.Start();
    Rename("Maren");
    game.Restart();
    Rename("Isolde");
    game.Quit();

    std::vector<std::string> heard;
    for (const HttpRequest& request : server.Requests(GameServer)) {
        // Requests with none of these words, such as other batches of the start, add nothing. What
        // is left is the order in which the fetches and the renames arrived.
        for (const char* word : {"getPlayer", "Maren", "Isolde"}) {
            if (request.Body.find(word) != std::string::npos) heard.emplace_back(word);
        }
    }
    // "Maren" stands before the second "getPlayer". If the fetch came first, the restarted game
    // would get a player without the rename.
    EXPECT_THAT(heard, ElementsAre("getPlayer", "Maren", "getPlayer", "Isolde"));
}

TEST_F(Online, AFailedBatchShowsItsNoticeAndLeadsBackToTheServersPlayer) {
    // An answer of "error" is the server's refusal and has a notice of its own. Everything else
    // counts as a failed connection, even the body "ok" when it comes with status 500 or breaks
    // off.
    const std::pair<StandInServer::Reply, MessageType> cases[] = {
        {{.Body = "error"}, MessageType::ServerError2},
        {{.Status = 500, .Body = "ok"}, MessageType::ServerError1},
        {{.Body = "ok", .How = Delivery::Cut}, MessageType::ServerError1},
        {{.Body = "\xFEgarbled"}, MessageType::ServerError1},
        {{.Body = "ok", .How = Delivery::Held}, MessageType::ServerError1}};
    Use({"Server"});
    game.Start();
    for (const auto& [reply, notice] : cases) {
        SCOPED_TRACE(reply.Body + std::to_string(reply.Status));
        game.Begin();
        // Counted before the failure, because earlier rounds have added to it. The wait below
        // needs one more than this, or it would be over at once.
        const size_t drops = Dropped().size();
        if (reply.How == Delivery::Held) WebRequestHelper::SetTimeout(std::chrono::milliseconds(500));
        server.Script(GameServer, reply);
        Rename("Maren");
        game.Await("the notice", [&] { return game.IsShown("OkButton"); });
        game.Wait(0.5f);
        game.Screenshot(fmt::format("Online/Notice_{}_{}", static_cast<int>(notice), reply.Status));
        game.Confirm(notice);
        // Put back before the restart is awaited, so that its fetch has the usual time to finish.
        WebRequestHelper::SetTimeout(WebRequestHelper::DefaultTimeout);
        game.Await("the restart", [&] { return Dropped().size() > drops; });
        game.WaitForStartScreen();
        // The rename was not accepted, so the server's name is back and "Maren" is gone.
        EXPECT_EQ(PlayerName(), "Served");
        EXPECT_THAT(log.TakeErrors(),
                    Contains(notice == MessageType::ServerError2 ? "Server error" : "connection error"));
    }
}

TEST_F(Online, ARecordingHoldsTheFirstPlayerAndEveryBatch) {
    const fs::path recording = game.Folder().Path() / "recording";
    Use({"Server"});
    game.LaunchGame();
    // Set right after the launch and before the start screen is awaited, so that the first player
    // is still to be recorded.
    GlobalState::SetSession(recording);
    game.WaitForStartScreen();
    game.Restart();
    // The rename follows a restart, so the recording has to go on across it.
    Rename("Maren");
    game.Quit();
    EXPECT_THAT(Files::Read(recording / "player.json"), HasSubstr("Served"));
    EXPECT_THAT(Files::Read(recording / "commands.txt"), HasSubstr("Maren"));
}

TEST_F(Online, ARefusalWhileTheComicPlaysShowsTheComicOnceMoreAndThenTheStartScreen) {
    const auto comics = [] { return Scenes::FindComponents<SequenceMainComponent>().size(); };
    game.KeepComic();
    Use({"Server"});
    game.LaunchGame();
    game.WaitUntil("the comic", [&] { return comics() == 1; });
    // A weak reference becomes empty when the first player is destroyed. Waiting for that as well
    // as for the initialized state keeps the wait from ending on the old game.
    const Weak<Player> first = &game.GetPlayer();
    server.Script(GameServer, {.Body = "error"});
    Rename("Maren");
    game.Confirm(MessageType::ServerError2);
    game.Await("the reload", [&] { return !first && GlobalState::Initialized(); });
    game.Wait(1);
    // Exactly one: the comic of the refused game must be gone and that of the reloaded one must be
    // playing.
    EXPECT_EQ(comics(), 1u);
    // Held a little longer than the button demands, so that the length of a frame does not decide
    // whether it closes.
    game.Hold("_CloseButton", SequenceCloseButton::HoldSeconds + 0.3f);
    game.WaitForStartScreen();
    EXPECT_EQ(comics(), 0u);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Server error")));
}

TEST_F(Online, ARestartThatWaitsForTheServerShowsTheBootScreenAndDropsAnAnswerThatComesTooLate) {
    const auto bootScreen = [] {
        const SpriteRenderer* emblem = Scenes::FindObject("Boot/Emblem")->GetComponent<SpriteRenderer>();
        const SceneObject& camera =
            Deref(Deref(TagComponent::FindTag(StartScene::StartSection::SpecialCamera)).Link());
        // All three have to hold: the camera is active, the emblem is enabled, and it is more than
        // half opaque. An emblem that has nearly faded out does not count.
        return camera.IsActiveInHierarchy() && emblem->IsEnabled() && emblem->GetColor().a > 0.5f;
    };
    Use({"Server"});
    game.Start();
    // The boot screen must be away first, or finding it during the restart would prove nothing.
    ASSERT_FALSE(bootScreen());
    // Until the batches of the start are answered, so that the next request is the restart's fetch.
    const Ref<IFuture> flushed = Locator::Resolve<CommunicationService>()->FlushAll();
    game.Await("the start's batches", [&] { return flushed->HasEnded(); });
    const size_t asked = server.Requests(GameServer).size();
    // The answer to the restart's fetch comes when the game has given up on it, with another player.
    server.Script(GameServer,
                  {.Body = '\xFE' + Compression::Deflate(
                                        GameDriver::Aboard(R"({"settings": {"name": "Late"}})").ToText()),
                   .Headers = {{"time", std::to_string(Clock::UtcNowMs())}},
                   .How = Delivery::Held});
    // Longer than the 2.5 seconds waited below, so the screen is looked at while the fetch is
    // still open, and short enough to run out soon after.
    WebRequestHelper::SetTimeout(std::chrono::seconds(4));
    GEvent::Call(GlobalEvents::Restart);
    game.Await("the old player's end", [] { return !GlobalState::Context(); });
    game.Wait(2.5f);
    ASSERT_EQ(server.Requests(GameServer).size(), asked + 1) << "the fetch alone is awaited";
    EXPECT_TRUE(bootScreen()) << "the screen says that the game is on its way";
    game.Screenshot("Online/RestartAwaitsTheServer");
    game.Await("the time-out", [&] { return game.IsShown("OkButton"); });
    WebRequestHelper::SetTimeout(WebRequestHelper::DefaultTimeout);
    // Lets the held answer go once the game has given up on it. The second that follows gives it
    // time to arrive and do harm before the checks.
    server.Release();
    game.Wait(1);
    // Both lines come from the time-out. The late answer must not add a third.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Timeout was reached"), "connection error"));
    game.Confirm(MessageType::DataError);
    game.WaitForStartScreen();
    // The fetch was repeated after the notice and got the lasting player. "Late" here would mean
    // that the abandoned answer had been used.
    EXPECT_EQ(PlayerName(), "Served") << "the answer that came too late is not taken";
    EXPECT_FALSE(bootScreen()) << "the start screen takes the boot screen away";
}

} // namespace
} // namespace Saltwake::Play
