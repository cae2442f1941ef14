/*
 * Sends requests through the static HttpClient to an HttpListener in the same process and checks
 * what each side sees. The listener's callback queues every incoming request under a mutex; the
 * test takes it with NextRequest, answers it, and collects the outcome with Await. Both waits go
 * through PollUntil, because the client moves on only when polled. Two tests need no such
 * exchange: one checks header validation, the other puts a simulated network in the listener's
 * place.
 */
#include "Base/Clock.h"
#include "Engine/Platform/HttpClient.h"
#include "Engine/Platform/HttpListener.h"
#include "tests/Support/Expect.h"
#include "tests/Support/LogCapture.h"

#include <mutex>
#include <thread>

namespace Saltwake::Engine {
namespace {

using namespace std::chrono_literals;

/// The real client against the real listener, with the test as the main thread of both.
class HttpTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so exchanges still open are aborted while
    // the listener exists, and none is left in the static client for the next test.
    ~HttpTest() override { HttpClient::AbortAll(); }

    std::string Url(const std::string& path, const char* host = "127.0.0.1") const {
        return fmt::format("http://{}:{}{}", host, listener.Port(), path);
    }

    static void PollUntil(const std::function<bool()>& condition) {
        // The condition is checked before the first poll, so one that already holds costs nothing.
        // A stuck exchange throws after 20 seconds instead of hanging the whole run.
        for (const Stopwatch watch; !condition(); std::this_thread::sleep_for(1ms)) {
            if (watch.ElapsedSeconds() > 20) throw Error("The exchange is stuck");
            HttpClient::Poll();
        }
    }

    IncomingRequest NextRequest() {
        // The temporary lock lives until the end of the full expression, so the queue is read
        // under the mutex. It is free again during polls and sleeps, when the listener needs it.
        // Nobody else removes requests, so the queue cannot become empty before the second lock.
        PollUntil([this] { return std::lock_guard(mutex), !received.empty(); });
        const std::lock_guard lock(mutex);
        const IncomingRequest request = received.front();
        received.pop_front();
        return request;
    }

    static HttpResponse Await(const Ref<HttpExchange>& exchange) {
        PollUntil([&] { return exchange->IsDone(); });
        return exchange->Response();
    }

    // The mutex and the queue must stay declared before the listener: its callback uses both, and
    // members are destroyed in reverse order. Port 0 lets the system choose a free port, which Url
    // then reads back.
    std::mutex mutex;
    std::deque<IncomingRequest> received;
    HttpListener listener{0, [this](IncomingRequest request) {
                              const std::lock_guard lock(mutex);
                              received.push_back(std::move(request));
                          }};
};

TEST_F(HttpTest, PostsBinaryBodiesWholeWithTheirHeaders) {
    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string body = std::string("\xfe\0", 2) + std::string(2'000'000, 'x');
    HttpRequest request = HttpRequest::Post(Url("/a%20b?c=d"), body, "application/octet-stream");
    request.Headers.Set("userId", "first");
    // Header names ignore case, so this replaces the value "first" rather than adding a second
    // header.
    request.Headers.Set("USERID", "key");
    const Ref<HttpExchange> exchange = HttpClient::Send(request);

    const IncomingRequest incoming = NextRequest();
    const HttpHeaders& headers = incoming.Request().Headers;
    EXPECT_EQ(incoming.Request().Method, "POST");
    EXPECT_EQ(incoming.Request().Url, "/a%20b?c=d");
    EXPECT_EQ(incoming.Path(), "/a b");
    EXPECT_TRUE(incoming.Request().Body == body);
    EXPECT_EQ(headers.Find("userid"), "key");
    EXPECT_EQ(headers.Find("Content-Type"), "application/octet-stream");
    EXPECT_EQ(headers.Find("Expect"), std::nullopt);
    EXPECT_EQ(headers.Find("Transfer-Encoding"), std::nullopt);
    EXPECT_FALSE(exchange->IsDone());

    incoming.Respond(body.substr(0, 3), "text/html");
    const HttpResponse response = Await(exchange);
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.Body, body.substr(0, 3));
    EXPECT_EQ(response.Headers.Find("content-type"), "text/html");
}

TEST_F(HttpTest, ForgottenExchangesCompleteAndOneFailingListenerHarmsNoOther) {
    LogCapture log;
    int completions = 0;
    for (int count = 0; count < 2; ++count) {
        // The returned reference dies with this statement. After the collection below, only the
        // client itself can keep the exchanges alive until they complete.
        HttpClient::Send(HttpRequest::Get(Url("/")))->Completed.Add([&] {
            ++completions;
            throw Error("listener");
        });
    }
    Object::Collect();
    // The braced list is built first, so both requests have arrived before either is answered.
    for (const IncomingRequest& request : {NextRequest(), NextRequest()}) request.Respond("", "text/plain");
    PollUntil([&] { return completions == 2; });
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(HttpTest, FollowsRedirectsAndFailsOnABadStatus) {
    const Ref<HttpExchange> exchange = HttpClient::Send(HttpRequest::Get(Url("/old")));
    HttpResponse redirect{.Status = 302};
    redirect.Headers.Set("Location", "/new");
    NextRequest().Respond(redirect);
    // This second request is the client's own, following the redirect. The final response must
    // carry nothing from the 302, as the missing Location shows.
    NextRequest().Respond({.Status = 500, .Body = "ok"});

    const HttpResponse response = Await(exchange);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.ErrorText, "HTTP status 500");
    EXPECT_EQ(response.Headers.Find("Location"), std::nullopt);
}

TEST_F(HttpTest, FailsWithoutAnAnswer) {
    HttpRequest unanswered = HttpRequest::Get(Url("/"));
    unanswered.Timeout = 50ms;
    const std::pair<HttpRequest, const char*> cases[] = {
        {unanswered, "Timeout"},
        // Another address of this machine: the listener is bound to one alone.
        {HttpRequest::Get(Url("/", "127.0.0.2")), "connect"},
        {HttpRequest::Get("file:///etc/passwd"), "protocol"},
    };
    for (const auto& [request, error] : cases) {
        // Each case runs twice, once polled by the test and once blocking, and both ways must
        // report the same kind of failure. Status 0 means that no HTTP answer came.
        for (const HttpResponse& response :
             {Await(HttpClient::Send(request)), HttpClient::SendAndWait(request)}) {
            EXPECT_EQ(response.Status, 0);
            EXPECT_THAT(response.ErrorText, testing::HasSubstr(error));
        }
    }
}

TEST_F(HttpTest, AnAbortedExchangeNeverCompletes) {
    const Ref<HttpExchange> aborted = HttpClient::Send(HttpRequest::Get(Url("/")));
    // The answer is given before the abort, so it may already be on its way; even then the
    // exchange must not complete.
    NextRequest().Respond("late", "text/plain");
    aborted->Abort();

    const Ref<HttpExchange> dropped = HttpClient::Send(HttpRequest::Get(Url("/")));
    // The request is thrown away unanswered, which the client sees as a 503. Awaiting that also
    // polls long enough to show that the aborted exchange stays silent.
    NextRequest();
    EXPECT_EQ(Await(dropped).Status, 503);
    EXPECT_FALSE(aborted->IsDone());
}

TEST_F(HttpTest, ClosingTurnsWaitingRequestsAwayAndFreesThePort) {
    const auto echo = [](const IncomingRequest& request) {
        request.Respond(request.Request().Body, "text/plain");
    };
    EXPECT_FAILS_WITH(HttpListener(listener.Port(), echo), "Cannot listen on port");

    const Ref<HttpExchange> exchange = HttpClient::Send(HttpRequest::Get(Url("/")));
    const IncomingRequest waiting = NextRequest();
    listener.Close();
    // Close has already turned the request away, so this late answer must be harmless and the
    // client still gets the 503.
    waiting.Respond("too late", "text/plain");
    EXPECT_EQ(Await(exchange).Status, 503);

    const HttpListener successor(listener.Port(), echo);
    // The test cannot answer while SendAndWait blocks it, so the echo callback responds by itself.
    EXPECT_EQ(HttpClient::SendAndWait(HttpRequest::Post(Url("/"), "upload", "text/plain")).Body, "upload");
}

TEST_F(HttpTest, RefusesHeadersThatWouldAddALine) {
    EXPECT_THROW(HttpHeaders().Set("userId", "key\r\nAdmin: yes"), ArgumentError);
    EXPECT_THROW(HttpHeaders().Set("Admin: yes", ""), ArgumentError);
}

TEST_F(HttpTest, ASimulatedNetworkAnswersInTheNextPoll) {
    // The handler replaces the real network while this object lives. Even an instant answer waits
    // for the next Poll, so a caller can add its listeners after Send.
    const SimulatedNetwork network(
        [](const HttpRequest& request) { return HttpResponse{.Status = 200, .Body = request.Url}; });
    const Ref<HttpExchange> exchange = HttpClient::Send(HttpRequest::Get("https://server.invalid/"));
    EXPECT_FALSE(exchange->IsDone());
    HttpClient::Poll();
    EXPECT_EQ(exchange->Response().Body, "https://server.invalid/");
}

} // namespace
} // namespace Saltwake::Engine
