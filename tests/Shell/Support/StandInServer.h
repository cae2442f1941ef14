#pragma once

#include "Base/Json.h"
#include "Engine/Platform/HttpMessage.h"
#include "Shell/Game/Library.h"

#include <memory>

namespace Saltwake::Game {

/// The account server, the game server and a file server in one, speaking real HTTP on a free loopback port
/// for as long as it lives. Left alone it agrees to everything; `Script` makes it misbehave.
///
///     StandInServer server;
///     server.SetPlayer(state);
///     server.Script(StandInServer::Game, {.Body = "error"});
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

private:
    class Host;

    std::unique_ptr<Host> _host;
};

} // namespace Saltwake::Game
