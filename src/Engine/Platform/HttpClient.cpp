/*
 * Carries requests over curl transfers, or through a plain function while a simulated server is
 * set. Sent exchanges wait in one shared list until `Poll` finds them finished, stores the
 * response, takes them off the list and only then tells their listeners. Neither the list nor the
 * server pointer is locked, so everything here belongs on one thread.
 */
#include "Engine/Platform/HttpClient.h"

#include "Base/Log.h"
#include "Engine/Platform/CurlTransfer.h"

#include <algorithm>

namespace Saltwake::Engine {

namespace {

const SimulatedNetwork::Server* simulatedServer = nullptr;

// The references in this list are what keep an exchange alive when its sender drops its own.
std::vector<Ref<HttpExchange>>& Running() {
    // Never destroyed: at exit nobody is left to hear of an exchange's end.
    static auto& exchanges = *new std::vector<Ref<HttpExchange>>;
    return exchanges;
}

bool IsRunning(const HttpExchange* exchange) {
    return std::ranges::find(Running(), exchange, &Ref<HttpExchange>::Get) != Running().end();
}

// A 404 without a text gets "HTTP status 404"; a text that is already there is kept.
HttpResponse WithErrorText(HttpResponse response) {
    if (response.ErrorText.empty() && !response.Succeeded())
        response.ErrorText =
            response.Status == 0 ? "Cannot connect" : fmt::format("HTTP status {}", response.Status);
    return response;
}

HttpResponse Simulate(const HttpRequest& request) {
    HttpResponse response;
    // An exchange sent under a simulation may be polled after that has ended. The default response
    // then stands, and its status 0 counts as a failure to connect.
    if (simulatedServer) Log::Guarded([&] { response = (*simulatedServer)(request); });
    return response;
}

} // namespace

HttpExchange::HttpExchange(HttpRequest request) : _request(std::move(request)) {}

HttpExchange::~HttpExchange() = default;

void HttpExchange::Abort() {
    _transfer.reset();
    Completed.Clear();
    // This comes last, because the list may hold the last reference to this exchange.
    std::erase_if(Running(), [this](const Ref<HttpExchange>& exchange) { return exchange.Get() == this; });
}

Ref<HttpExchange> HttpClient::Send(HttpRequest request) {
    const auto exchange = New<HttpExchange>(std::move(request));
    if (!simulatedServer) {
        exchange->_transfer = std::make_unique<CurlTransfer>(exchange->_request);
        exchange->_transfer->Start();
    }
    // A simulated exchange is queued too, so the caller can attach to `Completed` before `Poll`
    // raises it.
    Running().push_back(exchange);
    return exchange;
}

HttpResponse HttpClient::SendAndWait(const HttpRequest& request) {
    if (simulatedServer) return WithErrorText(Simulate(request));
    CurlTransfer transfer(request);
    transfer.Run();
    return WithErrorText(transfer.TakeResponse());
}

void HttpClient::Poll() {
    if (Running().empty()) return;
    CurlTransfer::AdvanceAll();
    // Listeners may send or abort, which changes the list, so the loop walks a copy. The copy also
    // keeps each exchange alive through its turn; one that a listener sends waits for the next
    // `Poll`.
    for (const Ref<HttpExchange>& exchange : std::vector(Running())) {
        CurlTransfer* transfer = exchange->_transfer.get();
        // An earlier one's listener may have aborted it.
        if (!IsRunning(exchange) || (transfer && !transfer->IsFinished())) continue;
        exchange->_response =
            WithErrorText(transfer ? transfer->TakeResponse() : Simulate(exchange->_request));
        exchange->_isDone = true;
        // Copied because `Abort` clears the signal. The response and the done flag are already
        // set, so listeners can read them.
        const Signal<> completed = exchange->Completed;
        exchange->Abort();
        Log::Guarded([&] { completed(); });
    }
}

void HttpClient::AbortAll() {
    for (const Ref<HttpExchange>& exchange : std::vector(Running())) exchange->Abort();
}

// The earlier server is remembered, so simulations may nest as long as they end in reverse order.
SimulatedNetwork::SimulatedNetwork(Server server)
    : _server(std::move(server)), _previous(std::exchange(simulatedServer, &_server)) {}

SimulatedNetwork::~SimulatedNetwork() {
    simulatedServer = _previous;
}

} // namespace Saltwake::Engine
