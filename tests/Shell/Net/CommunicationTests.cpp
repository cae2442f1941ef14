#include "Engine/Platform/Compression.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/ComicsCommands.h"
#include "Shell/Game/Services/Communication/Commands/PlayerSettingCommands.h"
#include "Shell/Game/Services/Communication/Commands/Requests.h"
#include "Shell/Game/Services/Communication/Futures/CommunicationRequestFuture.h"
#include "Shell/Game/Services/Communication/Providers/HttpCommunicationProvider.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"
#include "Shell/Game/Utils/CompressUtil.h"
#include "tests/Shell/Net/NetTest.h"

namespace Saltwake::Game {

namespace {

using namespace testing;
using enum StandInServer::Delivery;

class Communication : public NetTest {
protected:
    // Collects the flag of each ServerError event: true when no usable answer came, false when the
    // server itself answered "error".
    Communication() {
        GEvent::Attach(CommunicationService::ServerError,
                       [this](Object* argument) { errors.push_back(Unbox<bool>(argument)); });
    }

    void Add(const std::string& name) { service->AddCommand(New<PlayerSettingsChangeNameCommand>(name)); }
    void Script(StandInServer::Reply reply) { server.Script(StandInServer::Game, std::move(reply)); }
    std::vector<HttpRequest> Sent() const { return server.Requests(StandInServer::Game); }

    // Builds the exact body expected for a queue of name changes. The names are inserted as they
    // are, so they must not contain characters that JSON escapes.
    static std::string Batch(std::initializer_list<std::string> names) {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "[" : ",") + (R"({"id":"changeName","ts":0,"name":")" + name + "\"}");
        return text + "]";
    }

    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const HttpRequest& request : Sent()) bodies.push_back(request.Body);
        return bodies;
    }

    /// Leaves "a" in flight until the server is released, and "b" in the queue.
    void HoldOneBatch() {
        Script({.Body = "ok", .How = Held});
        Add("a");
        service->Flush();
        // Only once the server has the request is "a" sure to be under way; "b" can then no longer
        // join its batch.
        WaitUntil([&] { return Sent().size() == 1; });
        Add("b");
    }

    Ref<CommunicationService> service =
        New<CommunicationService>("the-key", New<HttpCommunicationProvider>(server.Url(StandInServer::Game)));
    std::vector<bool> errors;
};

TEST_F(Communication, ARequestNamesTheBuildAndReadsPlainAndPackedAnswers) {
    // The same answer is read twice, first plain and then packed, and the caller sees no
    // difference.
    for (const bool packed : {false, true}) {
        server.SetPlayer(R"({"name":"Марен"})", packed);
        const auto request = service->SendRequest(New<GetPlayerDataRequest>());
        WaitFor(request);
        EXPECT_EQ(request->Result(), R"({"name":"Марен"})");
        EXPECT_TRUE(request->ResponseHeaders().Find("time"));
    }
    WaitFor(service->SendRequest(New<ResetPlayerRequest>("mock/other")));

    // A request carries the version and build headers, which a batch of commands does not. Its
    // body is a single object, not an array.
    EXPECT_EQ(Sent().at(0).Method, "POST");
    EXPECT_THAT(StandInServer::HeadersOf(Sent().at(0)),
                UnorderedElementsAre("Content-Type: application/json", "userId: the-key",
                                     "ver: " + BuildInfo::AppVersion(),
                                     "build: " + BuildInfo::BuildNumber()));
    EXPECT_THAT(Bodies(), ElementsAre(R"({"id":"getPlayer","ts":0})", _, R"({"id":"resetPlayer","ts":0})"));
}

TEST_F(Communication, TheTimerSendsWhatIsQueuedAsOneBatch) {
    Add("a");
    Add("b");
    // The send falls between 5.9 and 6.1 seconds. Until then the flushing counts as completed
    // although two commands are queued: the flag tells whether a send is under way, not whether
    // the queue is empty.
    StepSeconds(5.9f);
    EXPECT_TRUE(service->IsFlushingCompleted());
    EXPECT_THAT(Sent(), IsEmpty());
    StepSeconds(0.2f);
    // The send may already have ended by now, so either sign of it is accepted: still running, or
    // received by the server.
    EXPECT_FALSE(service->IsFlushingCompleted() && Sent().empty());
    WaitUntil([&] { return service->IsFlushingCompleted(); });
    // Long enough for the timer to come round twice more; with an empty queue it must not send an
    // empty batch.
    StepSeconds(13);

    ASSERT_THAT(Bodies(), ElementsAre(Batch({"a", "b"})));
    EXPECT_THAT(StandInServer::HeadersOf(Sent()[0]),
                UnorderedElementsAre("Content-Type: application/json", "userId: the-key"));
    EXPECT_THAT(log.TakeInfos(), AllOf(Contains("command: Saltwake::Game::PlayerSettingsChangeNameCommand"),
                                       Each(Not(HasSubstr("the-key")))));
}

TEST_F(Communication, OnlyABodyOfOver256CharactersIsPacked) {
    struct Case {
        bool PackMessage;
        size_t Characters;
        bool IsPacked;
    };
    for (const Case test : {Case{true, 256, false}, {true, 257, true}, {false, 257, false}}) {
        Configure(test.PackMessage);
        // Fills the body to the wanted length. An empty batch has 38 characters, so for 256 the
        // name is one "я" and 217 times "x". The "я" takes two bytes, which makes 257 bytes that
        // still go out plain: the limit counts characters, not bytes.
        const std::string name = "я" + std::string(test.Characters - Batch({""}).size() - 1, 'x');
        Add(name);
        WaitFor(service->FlushAll());

        const HttpRequest sent = Sent().back();
        // A packed body is the byte FE followed by the deflated text, so that byte is cut off
        // before inflating.
        EXPECT_EQ(sent.Body[0], test.IsPacked ? '\xFE' : '[');
        EXPECT_EQ(test.IsPacked ? Compression::Inflate(sent.Body.substr(1)) : sent.Body, Batch({name}));
        EXPECT_THAT(StandInServer::HeadersOf(sent),
                    UnorderedElementsAre("userId: the-key", test.IsPacked
                                                                ? "Content-Type: application/octet-stream"
                                                                : "Content-Type: application/json"));
    }
}

TEST_F(Communication, AFailureSilencesTheServiceAndNothingIsSentTwice) {
    // The flag is false when the server's answer is "error", plain or packed. It is true when the
    // answer is unusable: a bad status, a broken connection, data that cannot be unpacked, a
    // marker with nothing after it, or silence until the timeout.
    const std::pair<StandInServer::Reply, bool> cases[] = {
        {{.Body = "error"}, false},
        {{.Body = CompressUtil::CompressWithDeflate("error", true)}, false},
        {{.Status = 500, .Body = "ok"}, true},
        {{.Body = "ok", .How = Cut}, true},
        {{.Body = "\xFE\xFF\xFFgarbled"}, true},
        {{.Body = "\xFE"}, true},
        {{.Body = "ok", .How = Held}, true}};
    for (const auto& [reply, isUnanswered] : cases) {
        SCOPED_TRACE(Sent().size());
        if (reply.How == Held) WebRequestHelper::SetTimeout(std::chrono::milliseconds(500));
        Script(reply);
        Add("lost");
        WaitFor(service->FlushAll());
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(isUnanswered));
        EXPECT_THAT(log.TakeErrors(), Contains(isUnanswered ? "connection error" : "Server error"));

        WebRequestHelper::SetTimeout(WebRequestHelper::DefaultTimeout);
        // After a failure neither a flush nor the exit event sends anything, and the new command
        // stays in the queue.
        Add("kept");
        service->Flush();
        GEvent::Call(GlobalEvents::Exit);
        EXPECT_TRUE(service->IsFlushingCompleted());
        EXPECT_EQ(Bodies().back(), Batch({"lost"}));

        // Clearing the error lets the queue move again. Only "kept" goes out; the failed batch is
        // given up, not repeated.
        service->ClearError();
        WaitFor(service->FlushAll());
        EXPECT_EQ(Bodies().back(), Batch({"kept"}));
    }
}

// Only the exact text "error" means failure. An empty answer, or one that merely contains the
// word, does not stop the next command from being sent.
TEST_F(Communication, AnyOtherAnswerIsSuccess) {
    for (const char* answer : {"", "no error", "error\n"}) {
        Script({.Body = answer});
        Add("a");
        WaitFor(service->FlushAll());
    }
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(Sent(), SizeIs(3));
}

// The request waits for the batch in flight but goes ahead of "b", which was queued before it.
// While it waits, a second request is refused. Commands and requests each have their own entry
// point, and the wrong kind fails.
TEST_F(Communication, ARequestNeitherOvertakesABatchNorIsOvertaken) {
    HoldOneBatch();
    const auto request = service->SendRequest(New<ResetPlayerRequest>());
    EXPECT_FAILS_WITH(service->SendRequest(New<GetPlayerDataRequest>()), "is blocked by previous request");
    EXPECT_FAILS_WITH(service->SendRequest(New<ComicsTakeRewardsCommand>("a")), "command is not request");
    EXPECT_FAILS_WITH(service->AddCommand(New<GetPlayerDataRequest>()), "command is request");
    // Seven seconds exceed the timer's interval, yet nothing more leaves while the first batch is
    // unanswered.
    StepSeconds(7);
    EXPECT_THAT(Sent(), SizeIs(1));

    server.Release();
    WaitFor(service->FlushAll());
    EXPECT_EQ(request->Result(), "ok");
    EXPECT_THAT(Bodies(), ElementsAre(Batch({"a"}), HasSubstr("resetPlayer"), Batch({"b"})));
}

TEST_F(Communication, ARestartCanWaitForEveryCommand) {
    HoldOneBatch();
    // The returned future covers the batch in flight and also "b", which is still in the queue.
    const auto flushed = service->FlushAll();
    StepSeconds(1);
    EXPECT_FALSE(flushed->HasEnded());
    server.Release();
    WaitFor(flushed);
    EXPECT_THAT(Bodies(), ElementsAre(Batch({"a"}), Batch({"b"})));
}

TEST_F(Communication, QuittingSendsEveryCommandWithoutAnotherFrame) {
    HoldOneBatch();
    server.Release();
    // The call returns only after both batches are sent, one after the other; no frame is stepped
    // to help it.
    GEvent::Call(GlobalEvents::Exit);
    EXPECT_THAT(Bodies(), ElementsAre(Batch({"a"}), Batch({"b"})));
}

TEST_F(Communication, ASilentServerDoesNotKeepTheGameFromQuitting) {
    // Exit waits for the answer, so this timeout bounds how long a silent server can delay it.
    WebRequestHelper::SetTimeout(std::chrono::milliseconds(500));
    Script({.How = Held});
    Add("a");
    GEvent::Call(GlobalEvents::Exit);
    EXPECT_THAT(Bodies(), ElementsAre(Batch({"a"})));
    log.TakeErrors();
}

TEST_F(Communication, DestroyingGivesUpWhatIsUnderWay) {
    HoldOneBatch();
    const auto request = service->SendRequest(New<GetPlayerDataRequest>());
    // Cancels the waiting request and drops the queued command. Abandoning the batch in flight is
    // not reported as a server error.
    service->Destroy();
    server.Release();
    StepSeconds(7);
    EXPECT_TRUE(request->IsCancelled());
    EXPECT_THAT(Sent(), SizeIs(1));
    EXPECT_THAT(errors, IsEmpty());
}

// The last argument allows one resend, so there are two attempts: 502, then "resend 0", then 503.
// After that the future ends without a result.
TEST_F(Communication, AFutureResendsAsOftenAsItIsTold) {
    Script({.Status = 502});
    Script({.Status = 503});
    const auto future =
        New<CommunicationRequestFuture>(server.Url(StandInServer::Game), "[]", "text/plain", 1);
    WaitFor(future->Run());
    EXPECT_TRUE(future->IsCompletedForcibly());
    EXPECT_EQ(future->Result(), std::nullopt);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith(" code: 502"), "resend 0", EndsWith(" code: 503")));
}

TEST_F(Communication, APlayIsRecordedBatchByBatch) {
    const auto recording = Folders::Data() / "commands.txt";
    // Once a session file is set, each batch is appended to it as a separator, the names of its
    // command types and the body that was sent.
    GlobalState::SetSession(recording);
    for (const char* name : {"a", "b"}) {
        Add(name);
        WaitFor(service->FlushAll());
    }
    const std::string head = "---\nPlayerSettingsChangeNameCommand\n";
    EXPECT_EQ(Files::Read(recording), head + Batch({"a"}) + '\n' + head + Batch({"b"}) + '\n');
}

TEST(CompressUtil, TheMarkerIsOptionalAndNeverLookedAt) {
    using namespace CompressUtil;
    for (const std::string text : {"", "Буревестник"}) {
        EXPECT_EQ(CompressWithDeflate(text, true), '\xFE' + CompressWithDeflate(text, false));
        // When told to expect a marker, unpacking drops the first byte whatever it is, here a "?".
        // Both sides must therefore agree on the flag.
        EXPECT_EQ(DecompressWithDeflate('?' + CompressWithDeflate(text, false), true), text);
    }
}

} // namespace

} // namespace Saltwake::Game
