/*
 * Queries the console's HTTP service as a browser would and compares its answers with the
 * serialized player. The service replies on the main thread from the current global context, so
 * the replies change as a player is loaded, removed and restored.
 */
#include "Engine/Platform/HttpClient.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Console/ConsoleHttpService.h"
#include "tests/Shell/Net/NetTest.h"

namespace Saltwake::Game {

namespace {

class StateConsole : public NetTest {
protected:
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Waits through WaitUntil instead of blocking, since the answer needs the main thread to go on
    // working.
    HttpResponse Get(const std::string& path) {
        const auto exchange = HttpClient::Send(HttpRequest::Get(Url(path)));
        WaitUntil([&] { return exchange->IsDone(); });
        return exchange->Response();
    }

    void TearDown() override { console->Destroy(); }

    // Port 0 lets the system choose a free one. The next member reads the chosen number, so it
    // must be declared after this one.
    Ref<ConsoleHttpService> console = New<ConsoleHttpService>(0);
    int port = console->Port().value();
};

TEST_F(StateConsole, AnswersWithThePlayerOnceThereIsOne) {
    // Without a player the answer is 503 with an empty body.
    EXPECT_EQ(Get("/").Status, 503);
    EXPECT_EQ(Get("/").Body, "");

    Player& player = LoadPlayer();
    RestartLoops();
    // Path and query make no difference, except that the icon request gets an empty body.
    const HttpResponse answer = Get("/any/path?x=1");
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Headers.Find("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(answer.Body, player.Serialize().ToText());
    EXPECT_EQ(Get("/favicon.ico").Body, "");

    // Both wait for the main thread, and both are answered.
    const auto first = HttpClient::Send(HttpRequest::Post(Url("/"), "{}", "application/json"));
    const auto second = HttpClient::Send(HttpRequest::Get(Url("/other")));
    WaitUntil([&] { return first->IsDone() && second->IsDone(); });
    EXPECT_EQ(first->Response().Body, answer.Body);
    EXPECT_EQ(second->Response().Body, answer.Body);

    // This reference keeps the context alive while the global one is null, so it can be put back.
    const Ref<IContext> loaded = GlobalState::Context();
    GlobalState::SetContext(nullptr); // as a restart does, until the next player is loaded
    EXPECT_EQ(Get("/").Status, 503);
    GlobalState::SetContext(loaded);

    console->Destroy();
    // Status 0 means that no answer came at all.
    EXPECT_EQ(Get("/").Status, 0);
}

// The port is already taken by the first console. The second one logs a warning and runs without a
// port, and destroying it leaves the first answering.
TEST_F(StateConsole, ASecondCopyGoesWithout) {
    const auto second = New<ConsoleHttpService>(port);
    EXPECT_EQ(second->Port(), std::nullopt);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr(std::to_string(port))));
    second->Destroy();
    EXPECT_EQ(Get("/favicon.ico").Status, 200);
}

} // namespace

} // namespace Saltwake::Game
