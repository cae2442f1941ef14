#pragma once

#include "Base/Json.h"
#include "Engine/Platform/HttpMessage.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Library.h"

#include <functional>
#include <memory>

namespace Saltwake::Models {
class Player;
}

namespace Saltwake::Game {

/// The account server, the game server and a file server in one, speaking real HTTP on a free loopback port
/// for as long as it lives. Left alone it agrees to everything; `Script` makes it misbehave.
///
///     StandInServer server;
///     server.SetPlayer(state);
///     server.Script(StandInServer::Game, {.Body = "error"});
///
/// With `KeepPlayer` it is a game server with a player of its own, which the game's batches change as the
/// server's would:
///
///     server.KeepPlayer([] { return GlobalState::RawNodeRepositories(); });
///     ...
///     EXPECT_EQ(server.OwnPlayer().Serialize(), GlobalState::GetPlayer().Serialize());
class StandInServer {
public:
    static constexpr std::string_view Account = "/auth";
    static constexpr std::string_view Game = "/game";
    /// The key of the one account that it knows.
    static constexpr std::string_view ServerKey = "secret-server-key";

    enum class Delivery {
        AtOnce,
        /// Not before `Release`. Without that, the client times out.
        Held,
        /// The connection breaks off in the middle of the body.
        Cut
    };

    struct Reply {
        int Status = 200;
        std::string Body = {};
        std::vector<HttpHeaders::Field> Headers = {};
        Delivery How = Delivery::AtOnce;
    };

    StandInServer();
    ~StandInServer();

    std::string Url(std::string_view path) const;

    /// What "getPlayer" is answered with, along with the time of the game's own clock at this call.
    void SetPlayer(std::string state, bool packed = false);
    /// Serves `bytes` at a path such as "/repos/last.txt". Other paths are not found.
    void Serve(std::string_view path, std::string bytes);
    /// Answers one request for `path` in this way. Scripted replies come first, in the order given.
    void Script(std::string_view path, Reply reply);
    /// Lets the held replies go, the later ones too.
    void Release();

    /// What has arrived for `path`, oldest first. `Url` is the path and query; the headers are all that came.
    std::vector<HttpRequest> Requests(std::string_view path) const;
    /// The commands of all batches so far, unpacked.
    JsonArray Commands() const;
    /// A request's headers as "name: value" in the order of their names, without those of the transport.
    static std::vector<std::string> HeadersOf(const HttpRequest& request);

    /// From now on the server keeps a player of its own, made over `gameData` from the state that `SetPlayer`
    /// gave when it is first needed. "getPlayer" is answered with that player's state, and each batch that is
    /// answered "ok" is applied to it in the order of arrival, every command at the time that it carries:
    /// through the replay handlers, and here for the commands that have none. A batch answered otherwise
    /// changes nothing. The model work is done on the game's main thread, in the pass of its timer loop.
    void KeepPlayer(std::function<RawNode()> gameData);
    /// The server's own player, with every batch that has arrived applied. Main thread only.
    Player& OwnPlayer();
    /// What could not be applied, one line per command: "id: error". Main thread only.
    std::vector<std::string> Refusals();

    /// What the server does with one command of a batch.
    static void Apply(Player& player, const Json& command);

private:
    class Host;
    struct Keeper;

    std::unique_ptr<Host> _host;
    std::shared_ptr<Keeper> _keeper;
};

} // namespace Saltwake::Game
