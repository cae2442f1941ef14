#pragma once

#include "Engine/Platform/HttpMessage.h"

#include <functional>
#include <memory>

namespace Saltwake::Engine {

/// A request that a listener took in. It may be copied to another thread and answered there. If
/// all copies are dropped unanswered, or the listener closes first, the peer gets the status 503.
class IncomingRequest {
public:
    /// Its `Url` is the path and query as they were sent.
    const HttpRequest& Request() const;
    /// Decoded, and without the query.
    const std::string& Path() const;

    /// Only the first answer counts.
    void Respond(HttpResponse response) const;
    /// Answers with the status 200.
    void Respond(std::string body, std::string contentType) const;

private:
    friend class HttpListener;
    struct State;

    explicit IncomingRequest(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

/// A small HTTP server that only this machine can reach. It listens from its construction until
/// `Close` or its destruction.
class HttpListener {
public:
    /// Runs on the listener's own threads, so it should only hand the request over to the main one.
    using Handler = std::function<void(IncomingRequest)>;

    /// The port 0 takes any free one. Throws `PlatformError` when the port is in use.
    HttpListener(int port, Handler handler);
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;
    ~HttpListener();

    int Port() const { return _port; }

    /// Turns the waiting requests away. Once it returns, the handler is no longer running.
    void Close();

private:
    class Server;

    std::unique_ptr<Server> _server;
    int _port;
};

} // namespace Saltwake::Engine
