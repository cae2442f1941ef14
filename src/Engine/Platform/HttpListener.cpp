/*
 * Answers HTTP requests on the loopback address, joining httplib's blocking workers to answers
 * that may come later from another thread. A worker converts the request, gives the handler a
 * shared state, and waits on the future of that state. The first answer fulfils the promise, as
 * does the loss of the last copy. Closing raises a flag that frees the waiting workers before the
 * server is stopped and its thread joined.
 */
#include "Engine/Platform/HttpListener.h"

#include "Base/Log.h"
#include "Engine/Platform/PlatformError.h"

#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

namespace Saltwake::Engine {

namespace {

constexpr const char* Loopback = "127.0.0.1";
// A worker stays occupied while its request waits for an answer, so at most this many requests are
// in progress; others queue.
constexpr size_t WorkerCount = 4;
constexpr int Ok = 200;
constexpr int Unavailable = 503;
// About the longest that a waiting worker takes to notice that the listener is closing.
constexpr std::chrono::milliseconds CloseCheckPeriod(10);

HttpRequest Convert(const httplib::Request& received) {
    HttpRequest request{.Method = received.method, .Url = received.target, .Body = received.body};
    // `Merge` rather than `Set`, so that a field sent twice keeps both values.
    for (const auto& [name, value] : received.headers) request.Headers.Merge(name, value);
    return request;
}

/// httplib's default also lets a second process share the port, and get half of the requests.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

struct IncomingRequest::State {
    // Runs when the last copy of the request goes. Without it, an unanswered promise would be
    // broken and the worker's `get` would throw.
    ~State() { Answer({.Status = Unavailable}); }

    void Answer(HttpResponse response) {
        // The exchange lets exactly one caller through, even when threads race; a second
        // `set_value` would throw.
        if (!IsAnswered.exchange(true)) Promise.set_value(std::move(response));
    }

    HttpRequest Request;
    std::string Path;
    std::promise<HttpResponse> Promise;
    std::atomic<bool> IsAnswered = false;
};

const HttpRequest& IncomingRequest::Request() const {
    return _state->Request;
}

const std::string& IncomingRequest::Path() const {
    return _state->Path;
}

void IncomingRequest::Respond(HttpResponse response) const {
    _state->Answer(std::move(response));
}

void IncomingRequest::Respond(std::string body, std::string contentType) const {
    HttpResponse response{.Status = Ok, .Body = std::move(body)};
    response.Headers.Set("Content-Type", std::move(contentType));
    Respond(std::move(response));
}

class HttpListener::Server {
public:
    explicit Server(Handler handler) : _handler(std::move(handler)) {
        // httplib owns the queue that this returns, and deletes it.
        _http.new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
        _http.set_socket_options(ReuseAddressOnly);
        // A connection that idles would hold up the game's exit.
        _http.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_read_timeout(1);
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        constexpr const char* AnyPath = ".*";
        _http.Get(AnyPath, serve)
            .Post(AnyPath, serve)
            .Put(AnyPath, serve)
            .Patch(AnyPath, serve)
            .Delete(AnyPath, serve)
            .Options(AnyPath, serve);
    }

    ~Server() {
        // The flag must be raised before the join: joining waits for the workers, and one of them
        // could be waiting for an answer that never comes.
        _isClosing = true;
        _http.stop();
        // There is no thread to join when binding the port failed.
        if (_thread.joinable()) _thread.join();
    }

    int Listen(int port) {
        // Binding happens on the caller's thread, so that a failure can be thrown from here and
        // the port chosen for 0 is known at once.
        const int bound = port == 0                            ? _http.bind_to_any_port(Loopback)
                          : _http.bind_to_port(Loopback, port) ? port
                                                               : -1;
        if (bound < 0) throw PlatformError(fmt::format("Cannot listen on port {}", port));
        _thread = std::thread([this] {
            _http.listen_after_bind();
            // Ends the wait below when listening fails straight away and `is_running` may never be
            // seen as true.
            _hasEnded = true;
        });
        // A stop that came before the thread's start would be lost.
        while (!_http.is_running() && !_hasEnded) std::this_thread::yield();
        return bound;
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        HttpResponse answer = Await(HandOver(request));
        response.status = answer.Status;
        response.body = std::move(answer.Body);
        for (const auto& [name, value] : answer.Headers) response.set_header(name, value);
    }

    std::future<HttpResponse> HandOver(const httplib::Request& request) {
        const auto state = std::make_shared<IncomingRequest::State>();
        state->Request = Convert(request);
        state->Path = request.path;
        std::future<HttpResponse> answer = state->Promise.get_future();
        // While closing, the handler is skipped. The state then dies as this method returns, and
        // its destructor puts the 503 into the future.
        if (!_isClosing) Log::Guarded([&] { _handler(IncomingRequest(state)); });
        return answer;
    }

    HttpResponse Await(std::future<HttpResponse> answer) const {
        // Nothing signals the future on closing, so the wait is cut into short periods with a look
        // at the flag after each. A later answer still finds its promise, which belongs to the
        // copies of the request.
        while (answer.wait_for(CloseCheckPeriod) != std::future_status::ready) {
            if (_isClosing) return {.Status = Unavailable};
        }
        return answer.get();
    }

    Handler _handler;
    httplib::Server _http;
    std::thread _thread;
    std::atomic<bool> _isClosing = false;
    std::atomic<bool> _hasEnded = false;
};

// `_server` is declared before `_port`, so it exists by the time `Listen` is called on it.
HttpListener::HttpListener(int port, Handler handler)
    : _server(std::make_unique<Server>(std::move(handler))), _port(_server->Listen(port)) {}

HttpListener::~HttpListener() = default;

void HttpListener::Close() {
    // A second call finds no server and does nothing; `Port` keeps its number.
    _server.reset();
}

} // namespace Saltwake::Engine
