/*
 * Runs an HTTP server on the local machine that plays the game's server: it records requests,
 * answers from scripts, files or defaults, and can keep a player of its own that follows the
 * game's command batches. The server's threads leave that player alone: they queue batches and
 * have the timer loop apply them on the main thread. The host's lock guards replies and records,
 * the keeper's lock the queue and the tickets. Where both are held, the host's is taken first, and
 * changes must keep that order.
 */
#include "tests/Shell/Support/StandInServer.h"

#include "Engine/Platform/Compression.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/BLFrameworkV3/Core/ContextSession.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Services/Replay/ReplayHandlers.h"

#include <httplib.h>

#include <chrono>
#include <deque>
#include <set>

namespace Saltwake::Game {

namespace {

// A first byte of 0xFE marks a compressed body, and the rest is inflated. That byte does not occur
// in UTF-8, so plain JSON cannot be taken for a packed message.
Json ReadMessage(std::string_view body) {
    return body.starts_with('\xFE') ? Json::Parse(Compression::Inflate(body.substr(1))) : Json::Parse(body);
}

HttpRequest Convert(const httplib::Request& received) {
    HttpRequest request{
        .Method = received.method, .Url = received.target, .Headers = {}, .Body = received.body};
    // The library adds the connection's addresses and ports under these prefixes; they are dropped
    // so that the record holds what the client sent. A name can come more than once, hence Merge.
    for (const auto& [name, value] : received.headers) {
        const bool isAddedByLibrary = name.starts_with("REMOTE_") || name.starts_with("LOCAL_");
        if (!isAddedByLibrary) request.Headers.Merge(name, value);
    }
    return request;
}

void SendHalf(const std::string& body, httplib::Response& response) {
    // Promises more bytes than it sends and then ends the transfer, so the client sees a broken
    // connection. For a body of 10 bytes it promises 21 and sends 10. The extra one makes even an
    // empty body fall short.
    response.set_content_provider(2 * body.size() + 1, "text/plain",
                                  [body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

/// The model of key `key` in the collection at `path`.
template <class T>
T& In(Player& player, std::string_view path, std::string_view key) {
    return CastTo<T>(PathUtil::GetModel<IModel>(player, path).GetChild(key));
}

/// The commands that the replay has no handler for, done as the server does them.
const std::map<std::string, std::function<void(Player&, const RawNode&)>, std::less<>>& OwnCommands() {
    static const std::map<std::string, std::function<void(Player&, const RawNode&)>, std::less<>> commands{
        {"shopOfferBuy",
         [](Player& player, const RawNode& message) {
             PathUtil::GetModel<IAShopOffer>(player, message.GetString("path")).Buy();
         }},
        {"shopOfferBuyMultiple",
         [](Player& player, const RawNode& message) {
             PathUtil::GetModel<IAShopSimpleOffer>(player, message.GetString("path"))
                 .Buy(message.GetInt("m"));
         }},
        {"desintegrateItem",
         [](Player& player, const RawNode& message) {
             // This message names the item by its collection's path and its key apart, where the
             // shop commands give one full path.
             auto& item = In<InventoryItem>(player, message.GetString("itemPath"), message.GetString("key"));
             Inventory::Of(player).DesintegrateItems(item, message.GetInt("amount"));
         }},
        {"upgradeSlot",
         [](Player& player, const RawNode& message) {
             PathUtil::GetModel<ItemSlot>(player, message.GetString("path")).Upgrade();
         }},
        {"comicsTakeRewards",
         [](Player& player, const RawNode& message) {
             player.GetChild<ComicsCollection>(BlEntityId::Comics)[message.GetString("key")].TakeReward();
         }},
        {"changeName",
         [](Player& player, const RawNode& message) {
             player.GetChild<PlayerSettings>(BlEntityId::Settings).SetPlayerName(message.GetString("name"));
         }},
    };
    return commands;
}

} // namespace

/// The server's own player and the batches on their way to it. The server's threads only queue and wait; the
/// player is made, changed and read on the game's main thread.
struct StandInServer::Keeper {
    // How long a server thread waits for the main thread. It is less than the 30 seconds that a
    // test's Await allows by default, so the 503 can arrive before the test gives up.
    static constexpr auto Patience = std::chrono::seconds(20);

    std::mutex Mutex;
    std::condition_variable Answered;
    // Until KeepPlayer sets this, batches are recorded but not applied.
    bool Keeps = false;
    // Set once, by the destructor. Actions that reach the loop later return without making or
    // changing a player.
    bool Closed = false;
    std::function<RawNode()> GameData;
    // Read once, when Settle makes the player. SetPlayer must come before that, and a later call
    // does not change the player already made.
    std::string StartState;
    std::deque<std::string> Pending;
    // Asked is the last ticket given out and Told the last one answered. A waiter accepts any
    // answer from its own ticket on: if ticket 2 is answered before the waiter of ticket 1 wakes,
    // it takes that newer state.
    uint64_t Asked = 0;
    uint64_t Told = 0;
    std::string ToldState;

    // The main thread's.
    Ref<Player> Own;
    std::vector<std::string> Refused;

    /// Main thread.
    Player& Settle() {
        // The queue is swapped out under the lock and worked through without it, so server threads
        // can go on queueing meanwhile. What they add waits for the next call.
        std::deque<std::string> batches;
        {
            const std::scoped_lock lock(Mutex);
            batches.swap(Pending);
        }
        if (!Own) {
            ContextSession session;
            // Stops the player's clock at the moment it is made. From then on the commands' own
            // times move it, in Apply.
            session.SetOverriddenTime(session.UtcNow());
            Own = New<Player>(RawNode(Json::Parse(StartState)), GameData(), session);
            Own->Initialize();
        }
        for (const std::string& batch : batches) {
            const Json commands = ReadMessage(batch);
            for (const Json& command : commands.AsArray()) {
                // A command that throws is noted with its id, and the rest of the batch still
                // runs. Nothing is rolled back: what the command changed before it threw stays.
                try {
                    Apply(*Own, command);
                } catch (const std::exception& error) {
                    Refused.push_back(RawNode(command).GetString("id") + ": " + error.what());
                }
            }
        }
        return *Own;
    }

    /// Server thread: the state of the player with everything applied that came before, or nothing when the
    /// game does not run its loops.
    std::optional<std::string> StateFromMainThread(const std::shared_ptr<Keeper>& self) {
        std::unique_lock lock(Mutex);
        const uint64_t ticket = ++Asked;
        // The action holds the keeper by shared pointer, as it may run after the wait has timed
        // out or the server is gone. It takes the lock that this thread holds until the wait, so
        // it must run on another thread and not within this call.
        EngineLoopManager::Sync(Loops::Timer, [self, ticket] {
            std::string text;
            {
                // The lock covers only the check, because Settle takes the same mutex itself and
                // would deadlock under it.
                const std::scoped_lock lock(self->Mutex);
                if (self->Closed) return;
            }
            // Settle applies all that is pending first, so a batch queued before the question is
            // part of the answer.
            text = self->Settle().Serialize().ToText();
            const std::scoped_lock lock(self->Mutex);
            self->Told = ticket;
            self->ToldState = std::move(text);
            self->Answered.notify_all();
        });
        // Gives nothing when the time runs out, and also when the server is closing, even if the
        // answer has come by then.
        if (!Answered.wait_for(lock, Patience, [&] { return Told >= ticket || Closed; }) || Closed) return {};
        return ToldState;
    }

    /// Server thread.
    void Queue(const std::shared_ptr<Keeper>& self, std::string batch) {
        {
            // The batch is queued before the action is sent, so the action finds it, unless an
            // earlier Settle has taken it already.
            const std::scoped_lock lock(Mutex);
            Pending.push_back(std::move(batch));
        }
        EngineLoopManager::Sync(Loops::Timer, [self] {
            {
                const std::scoped_lock lock(self->Mutex);
                if (self->Closed) return;
            }
            self->Settle();
        });
    }
};

class StandInServer::Host {
public:
    explicit Host(std::shared_ptr<Keeper> keeper) : _keeper(std::move(keeper)) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        };
        // The library owns and deletes the pool. A held reply occupies one of the four threads, so
        // with four held at once a fifth request waits until the release.
        _http.new_task_queue = [] { return new httplib::ThreadPool(4); };
        _http.set_keep_alive_max_count(1); // An idle connection would hold up the stop.
        _http.Get(".*", serve).Post(".*", serve);
        // The system picks the port, and it is bound before the thread starts, so Url can name it
        // as soon as the constructor returns.
        Port = _http.bind_to_any_port("127.0.0.1");
        if (Port < 0) throw Error("The stand-in server found no free port");
        // Listening blocks until the stop and so needs its own thread. The constructor returns
        // only when the server runs.
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }

    ~Host() {
        // The stop comes first, because the thread ends only when listening does.
        _http.stop();
        _thread.join();
    }

    int Port = 0;
    std::mutex Mutex;
    std::condition_variable Released;
    // Stays set after the first release, so replies held later go out at once.
    bool IsReleased = false;
    // Asking for the player gives 404 until SetPlayer is called.
    Reply Player{.Status = 404};
    bool PackedPlayer = false;
    std::map<std::string, std::string> Files;
    // One queue for each path. Every reply is used once, in the order scripted, and then the
    // defaults apply again.
    std::map<std::string, std::deque<Reply>> Scripts;
    std::map<std::string, std::vector<HttpRequest>> Received;

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        // Recorded before any waiting, so a test can see a request whose reply is still held.
        Received[request.path].push_back(Convert(request));
        bool scripted = false;
        Reply reply = NextReply(request, scripted);
        // The wait gives up the lock, so other requests are answered while this one is held.
        if (reply.How == Delivery::Held) Released.wait(lock, [this] { return IsReleased; });

        if (request.path == Game && KeepsPlayer()) {
            const Json message = ReadMessage(request.body);
            // A batch counts only when the reply accepts it: a scripted error leaves the kept
            // player as it was. A cut reply with status 200 and the body "ok" still applies the
            // batch, so the server has done what the game could not see confirmed.
            if (message.IsArray() && reply.Status == 200 && reply.Body == "ok") {
                _keeper->Queue(_keeper, request.body);
            } else if (!scripted && message.IsObject() && message["id"] == Json("getPlayer")) {
                // Nobody else may wait for the server while the game's main thread is asked.
                lock.unlock();
                // OwnPlayersState takes this same lock to read PackedPlayer, so calling it with
                // the lock held would deadlock.
                reply = OwnPlayersState();
                lock.lock();
            }
        }

        response.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
        if (reply.How == Delivery::Cut) SendHalf(reply.Body, response);
        else response.body = reply.Body;
    }

    bool KeepsPlayer() {
        const std::scoped_lock lock(_keeper->Mutex);
        return _keeper->Keeps;
    }

    Reply OwnPlayersState() {
        try {
            const std::optional<std::string> state = _keeper->StateFromMainThread(_keeper);
            // The main thread gave no state, because the time ran out or the server is closing.
            if (!state) return {.Status = 503};
            const std::string time = std::to_string(ContextSession().UtcNow());
            const std::scoped_lock lock(Mutex);
            return {.Body = PackedPlayer ? '\xFE' + Compression::Deflate(*state) : *state,
                    .Headers = {{"time", time}}};
        } catch (const std::exception&) {
            // The game has ended its loops.
            return {.Status = 503};
        }
    }

    Reply NextReply(const httplib::Request& request, bool& scripted) {
        // A script goes first on any path. The flag tells Answer not to replace a scripted
        // getPlayer reply with the kept player's state.
        if (auto& script = Scripts[request.path]; !script.empty()) {
            Reply reply = std::move(script.front());
            script.pop_front();
            scripted = true;
            return reply;
        }
        // The answer is the key, a colon and the request's "method" header with "-1" added: the
        // header "guest" ends it in ":guest-1".
        if (request.path == Account)
            return {.Body = std::string(ServerKey) + ':' + request.get_header_value("method") + "-1"};
        if (request.path == Game)
            return ReadMessage(request.body)["id"] == Json("getPlayer") ? Player : Reply{.Body = "ok"};
        const auto file = Files.find(request.path);
        return file == Files.end() ? Reply{.Status = 404} : Reply{.Body = file->second};
    }

    httplib::Server _http;
    std::thread _thread;
    std::shared_ptr<Keeper> _keeper;
};

StandInServer::StandInServer() : _keeper(std::make_shared<Keeper>()) {
    _host = std::make_unique<Host>(_keeper);
}

StandInServer::~StandInServer() {
    {
        const std::scoped_lock lock(_keeper->Mutex);
        // Wakes the server threads that wait for a state, and Release those that hold a reply.
        // Both must come before the host is destroyed, since stopping waits for its threads: a
        // state could take all of Patience, and a held reply would not end.
        _keeper->Closed = true;
        _keeper->Answered.notify_all();
    }
    Release();
    _host.reset();
    // The actions still waiting for a loop that will not run again hold the keeper, but not its player.
    _keeper->Own = nullptr;
}

std::string StandInServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_host->Port) + std::string(path);
}

void StandInServer::SetPlayer(std::string state, bool packed) {
    {
        const std::scoped_lock lock(_keeper->Mutex);
        // Kept unpacked, because Settle parses it as plain JSON; `packed` changes only what is
        // sent. It is a copy, as the string may be moved below.
        _keeper->StartState = state;
    }
    const std::scoped_lock lock(_host->Mutex);
    _host->PackedPlayer = packed;
    _host->Player = {.Body = packed ? '\xFE' + Compression::Deflate(state) : std::move(state),
                     .Headers = {{"time", std::to_string(ContextSession().UtcNow())}}};
}

void StandInServer::Serve(std::string_view path, std::string bytes) {
    const std::scoped_lock lock(_host->Mutex);
    _host->Files[std::string(path)] = std::move(bytes);
}

void StandInServer::Script(std::string_view path, Reply reply) {
    const std::scoped_lock lock(_host->Mutex);
    _host->Scripts[std::string(path)].push_back(std::move(reply));
}

void StandInServer::Release() {
    const std::scoped_lock lock(_host->Mutex);
    _host->IsReleased = true;
    _host->Released.notify_all();
}

std::vector<HttpRequest> StandInServer::Requests(std::string_view path) const {
    const std::scoped_lock lock(_host->Mutex);
    // A copy made under the lock, as server threads may add requests at any time. A path that
    // nobody asked for gives an empty list.
    return _host->Received[std::string(path)];
}

std::vector<std::string> StandInServer::HeadersOf(const HttpRequest& request) {
    // Headers that belong to the transport. Without them the lines show what the game itself
    // sends. The names are compared with their case.
    const std::set<std::string> transport{"Accept", "Accept-Encoding", "Content-Length", "Host",
                                          "User-Agent"};
    std::vector<std::string> lines;
    for (const auto& [name, value] : request.Headers) {
        if (!transport.contains(name)) lines.push_back(name + ": " + value);
    }
    return lines;
}

JsonArray StandInServer::Commands() const {
    JsonArray commands;
    // Joins the batches in the order they came, whatever the reply to them was. Single messages
    // such as getPlayer are objects, not arrays, and are left out.
    for (const HttpRequest& request : Requests(Game)) {
        const Json message = ReadMessage(request.Body);
        if (message.IsArray())
            commands.insert(commands.end(), message.AsArray().begin(), message.AsArray().end());
    }
    return commands;
}

void StandInServer::KeepPlayer(std::function<RawNode()> gameData) {
    const std::scoped_lock lock(_keeper->Mutex);
    // The function given here is called later, when Settle first makes the player, so what it
    // refers to must live until then.
    _keeper->Keeps = true;
    _keeper->GameData = std::move(gameData);
}

Player& StandInServer::OwnPlayer() {
    // Applies what is pending, so the caller sees each batch received so far. For the main thread
    // only; the reference ends with the server.
    return _keeper->Settle();
}

std::vector<std::string> StandInServer::Refusals() {
    // Runs the pending batches first, so that their refusals are in the list. The list grows over
    // the server's life and is not cleared by reading.
    _keeper->Settle();
    return _keeper->Refused;
}

void StandInServer::Apply(Player& player, const Json& command) {
    const RawNode message(command);
    // Sets the player's clock to the command's own time before it runs, so that results that
    // depend on time match that moment. A command without "ts" runs at the time of the one before
    // it.
    if (message.HasKey("ts")) player.GetContextSession().SetOverriddenTime(message.GetLong("ts"));
    const std::string id = message.GetString("id");
    // The commands defined here go first, and all others to the replay's handlers. Whatever either
    // throws is caught in Settle and becomes a refusal.
    if (const auto own = OwnCommands().find(id); own != OwnCommands().end()) own->second(player, message);
    else HandlerFactory::Create(message)->Execute(player);
}

} // namespace Saltwake::Game
