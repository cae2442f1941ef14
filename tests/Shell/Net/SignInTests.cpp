#include "Engine/Platform/Services.h"
#include "Shell/Game/AuthMethods/AccountKeys.h"
#include "Shell/Game/AuthMethods/AuthMethods.h"
#include "Shell/Game/AuthMethods/BindingMethods.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"
#include "tests/Shell/Net/NetTest.h"

namespace Saltwake::Game {

namespace {

using namespace testing;
using enum StandInServer::Delivery;

// Both calls answer at once, inside the call. A test sets Status before authenticating to choose
// how the platform responds.
struct SignedInPlatform : GameServices {
    void Authenticate(std::function<void(SignInStatus)> finished) override { finished(Status); }
    void RequestServerSideAccess(bool, std::function<void(std::optional<std::string>)> finished) override {
        finished("secret-code");
    }

    SignInStatus Status = SignInStatus::Success;
};

class SignIn : public NetTest {
protected:
    SignIn() {
        GlobalState::SetClientKey("secret-client");
        GlobalState::SetServerKey("secret-server");
    }

    Ref<IAuthMethod> Authenticate(std::string_view name) {
        const auto method = AuthMethodFactory::Create(name);
        WaitFor(method->Authenticate());
        return method;
    }

    // Needs at least one earlier request to the account server, since back() on an empty list is
    // undefined.
    std::vector<std::string> LastHeaders() const {
        return StandInServer::HeadersOf(server.Requests(StandInServer::Account).back());
    }

    SignedInPlatform platform;
    // Declared after the platform it refers to, so it is destroyed first and never points at a
    // dead object.
    GameServices::Override platformOverride{platform};
    LogListener noSecrets{
        [](LogLevel, std::string_view line) { EXPECT_THAT(line, Not(HasSubstr("secret"))); }};
};

TEST_F(SignIn, EachOperationSendsItsOwnHeaders) {
    EXPECT_EQ(Authenticate("local")->ServerKey(), "secret-server-key:local-1");
    EXPECT_THAT(LastHeaders(), UnorderedElementsAre("cmd: get", "method: local", "clientKey: secret-client"));
    EXPECT_EQ(Authenticate("google")->ServerKey(), "secret-server-key:google-1");
    EXPECT_THAT(LastHeaders(), UnorderedElementsAre("cmd: get", "method: google", "authCode: secret-code"));
    // Signing in with Google leaves the stored method alone; it changes only with the binding
    // below.
    EXPECT_EQ(AuthMethodConstants::GetAuthMethod(), "local");

    const auto binding = BindingMethodFactory::Create("google");
    WaitFor(binding->Bind());
    EXPECT_TRUE(binding->Status());
    EXPECT_EQ(binding->ServerKey(), "secret-server-key:google-1");
    // Binding sends the current server key along with the code, which signing in and unbinding do
    // not.
    EXPECT_THAT(LastHeaders(), UnorderedElementsAre("cmd: bind", "method: google", "authCode: secret-code",
                                                    "serverKey: secret-server"));
    EXPECT_EQ(AuthMethodConstants::GetAuthMethod(), "google");

    // Unbinding is answered with a plain "ok" instead of a key.
    server.Script(StandInServer::Account, {.Body = "ok"});
    const auto unbinding = BindingMethodFactory::Create("google");
    WaitFor(unbinding->Unbind());
    EXPECT_TRUE(unbinding->Status());
    EXPECT_THAT(LastHeaders(),
                UnorderedElementsAre("cmd: unbind", "method: google", "authCode: secret-code"));
    EXPECT_EQ(AuthMethodConstants::GetAuthMethod(), "local");
    EXPECT_THAT(server.Requests(StandInServer::Account), Each(testing::Field(&HttpRequest::Method, "GET")));
}

TEST_F(SignIn, AFailureGivesNoKeyAndBindsNothing) {
    const char* const malformed = "The account server's answer is malformed";
    // An answer that reports an error is passed on word for word. One that lacks the method or id,
    // contains a line break or is empty counts as malformed. The last three fail in transport, by
    // status, cut connection or time-out, and leave the error text empty even though the body
    // holds a well-formed key.
    const std::pair<StandInServer::Reply, std::string> cases[] = {
        {{.Body = "nouser-error"}, "nouser-error"},
        {{.Body = "error: secret-code is spent"}, "error: secret-code is spent"},
        {{.Body = "secret-key"}, malformed},
        {{.Body = "secret-key:google"}, malformed},
        {{.Body = "secret\r\nkey:google-1"}, malformed},
        {{.Body = ""}, malformed},
        {{.Status = 500, .Body = "secret:google-1"}, ""},
        {{.Body = "secret:google-1", .How = Cut}, ""},
        {{.Body = "secret:google-1", .How = Held}, ""}};
    for (const auto& [reply, error] : cases) {
        SCOPED_TRACE(reply.Body);
        // A held answer never arrives by itself, so the time-out is shortened to keep the test
        // quick.
        if (reply.How == Held) WebRequestHelper::SetTimeout(std::chrono::milliseconds(500));
        server.Script(StandInServer::Account, reply);
        // Scripted twice, because signing in and binding each use up one answer.
        server.Script(StandInServer::Account, reply);

        const auto method = Authenticate("google");
        EXPECT_EQ(method->ServerKey(), "");
        EXPECT_EQ(method->Error(), error);
        const auto binding = BindingMethodFactory::Create("google");
        WaitFor(binding->Bind());
        EXPECT_FALSE(binding->Status());
        EXPECT_EQ(binding->ServerKey(), "");
        EXPECT_EQ(AuthMethodConstants::GetAuthMethod(), "local");
        // One error comes from each of the two operations. Taking them also empties the capture
        // for the next case.
        EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    }
}

TEST_F(SignIn, TheServerIsNotAskedWhenThePlatformRefuses) {
    // The refusal comes before there is an auth code, so nothing may reach the account server.
    platform.Status = SignInStatus::Canceled;
    EXPECT_EQ(Authenticate("google")->ServerKey(), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Ошибка аутентификации: Canceled", "GetAuthKey cancelled"));
    EXPECT_THAT(server.Requests(StandInServer::Account), IsEmpty());
    EXPECT_FAILS_WITH(AuthMethodFactory::Create("mail"), "Unknown auth method: mail");
    // "local" is a way to sign in but not one that can be bound, so this factory rejects it while
    // the other accepts it.
    EXPECT_FAILS_WITH(BindingMethodFactory::Create("local"), "Unknown auth method: local");
}

TEST(AccountKeys, TheIdEndsAtItsFirstHyphen) {
    // The colons split the text into "k-1", "google-a-b" and "more". The key keeps its hyphen, the
    // second part gives the method "google" and the id "a", and both "-b" and the third part are
    // dropped.
    EXPECT_EQ(AccountKeys::Parse("k-1:google-a-b:more"), (AccountKeys{"k-1", "google", "a"}));
    // The second part, "google", has no hyphen and so no id. The hyphen in the third part does not
    // count.
    EXPECT_EQ(AccountKeys::Parse("k-1:google:a-b"), std::nullopt);
}

} // namespace

} // namespace Saltwake::Game
