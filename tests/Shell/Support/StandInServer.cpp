#include "tests/Shell/Support/StandInServer.h"

#include "Engine/Platform/Compression.h"
#include "Model/BLFrameworkV3/Core/ContextSession.h"

#include <httplib.h>

#include <deque>

namespace Saltwake::Game {

namespace {

Json ReadMessage(std::string_view body) {
    return body.starts_with('\xFE') ? Json::Parse(Compression::Inflate(body.substr(1))) : Json::Parse(body);
}

HttpRequest Convert(const httplib::Request& received) {
    HttpRequest request{
        .Method = received.method, .Url = received.target, .Headers = {}, .Body = received.body};
    for (const auto& [name, value] : received.headers) {
        const bool isAddedByLibrary = name.starts_with("REMOTE_") || name.starts_with("LOCAL_");
        if (!isAddedByLibrary) request.Headers.Merge(name, value);
    }
    return request;
}

void SendHalf(const std::string& body, httplib::Response& response) {
    response.set_content_provider(2 * body.size() + 1, "text/plain",
                                  [body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

} // namespace

class StandInServer::Host {
public:
    Host() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        };
        _http.new_task_queue = [] { return new httplib::ThreadPool(4); };
        _http.set_keep_alive_max_count(1); // An idle connection would hold up the stop.
        _http.Get(".*", serve).Post(".*", serve);
        Port = _http.bind_to_any_port("127.0.0.1");
        if (Port < 0) throw Error("The stand-in server found no free port");
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }

    ~Host() {
        _http.stop();
        _thread.join();
    }

    int Port = 0;
    std::mutex Mutex;
    std::condition_variable Released;
    bool IsReleased = false;
    Reply Player{.Status = 404};
    std::map<std::string, std::string> Files;
    std::map<std::string, std::deque<Reply>> Scripts;
    std::map<std::string, std::vector<HttpRequest>> Received;

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        Received[request.path].push_back(Convert(request));
        const Reply reply = NextReply(request);
        if (reply.How == Delivery::Held) Released.wait(lock, [this] { return IsReleased; });

        response.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
        if (reply.How == Delivery::Cut) SendHalf(reply.Body, response);
        else response.body = reply.Body;
    }

    Reply NextReply(const httplib::Request& request) {
        if (auto& script = Scripts[request.path]; !script.empty()) {
            Reply reply = std::move(script.front());
            script.pop_front();
            return reply;
        }
        if (request.path == Account)
            return {.Body = std::string(ServerKey) + ':' + request.get_header_value("method") + "-1"};
        if (request.path == Game)
            return ReadMessage(request.body)["id"] == Json("getPlayer") ? Player : Reply{.Body = "ok"};
        const auto file = Files.find(request.path);
        return file == Files.end() ? Reply{.Status = 404} : Reply{.Body = file->second};
    }

    httplib::Server _http;
    std::thread _thread;
};

StandInServer::StandInServer() : _host(std::make_unique<Host>()) {}

StandInServer::~StandInServer() {
    Release();
}

std::string StandInServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_host->Port) + std::string(path);
}

void StandInServer::SetPlayer(std::string state, bool packed) {
    const std::scoped_lock lock(_host->Mutex);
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
    return _host->Received[std::string(path)];
}

JsonArray StandInServer::Commands() const {
    JsonArray commands;
    for (const HttpRequest& request : Requests(Game)) {
        const Json message = ReadMessage(request.Body);
        if (message.IsArray())
            commands.insert(commands.end(), message.AsArray().begin(), message.AsArray().end());
    }
    return commands;
}

} // namespace Saltwake::Game
