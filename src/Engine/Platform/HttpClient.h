#pragma once

#include "Base/Signal.h"
#include "Engine/Platform/HttpMessage.h"

#include <functional>
#include <memory>

namespace Saltwake::Engine {

class CurlTransfer;

/// One request on its way, and then its answer. It keeps itself alive until it is done or aborted.
class HttpExchange final : public Object {
public:
    explicit HttpExchange(HttpRequest request);
    ~HttpExchange() override;

    const HttpRequest& Request() const { return _request; }
    bool IsDone() const { return _isDone; }
    /// Empty until the exchange is done.
    const HttpResponse& Response() const { return _response; }

    /// Gives the exchange up; `Completed` is then never raised. Does nothing once it is done.
    void Abort();

    /// Raised once, on success and on failure alike, in a later frame than the one that sent it.
    Signal<> Completed;

private:
    friend class HttpClient;

    HttpRequest _request;
    HttpResponse _response;
    std::unique_ptr<CurlTransfer> _transfer;
    bool _isDone = false;
};

/// Speaks http and https, following redirects. Main thread only.
class HttpClient {
public:
    /// Starts the exchange and returns at once.
    static Ref<HttpExchange> Send(HttpRequest request);
    /// Blocks until the answer is there: for developer tools only.
    static HttpResponse SendAndWait(const HttpRequest& request);

    /// Moves the exchanges on and completes those that are done. The engine calls it every frame.
    static void Poll();
    static void AbortAll();
};

/// While it lives, a function answers all requests in place of the network. An answer with the
/// status 0 is a failure to connect.
class SimulatedNetwork {
public:
    using Server = std::function<HttpResponse(const HttpRequest&)>;

    explicit SimulatedNetwork(Server server);
    SimulatedNetwork(const SimulatedNetwork&) = delete;
    SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;
    ~SimulatedNetwork();

private:
    Server _server;
    const Server* _previous;
};

} // namespace Saltwake::Engine
