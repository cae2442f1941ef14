/*
 * Sends one command to the account server and sorts the reply into an answer or a refusal. Ask
 * gathers the secrets that the method needs, BuildRequest puts them into headers, and Read judges
 * the response. The secrets stay in _secrets afterwards, because WithoutSecrets needs them to
 * clean the log text. When no code is obtained, the request cannot be sent or the exchange fails,
 * both results stay empty and the future still completes.
 */
#include "Shell/Game/AuthMethods/AccountRequestFuture.h"

#include "Base/Log.h"
#include "Base/Strings.h"
#include "Engine/Platform/HttpClient.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/AuthMethods/AccountKeys.h"
#include "Shell/Game/AuthMethods/AuthMethodConstants.h"
#include "Shell/Game/AuthMethods/GetAuthKeyFuture.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"

namespace Saltwake::Game {

Routine AccountRequestFuture::Ask() {
    if (_method == AuthMethodConstants::Local) {
        _secrets.emplace_back("clientKey", GlobalState::ClientKey());
    } else {
        // The code is obtained anew for each request, and the routine waits here until that future
        // completes.
        const auto authKey = New<GetAuthKeyFuture>();
        co_yield authKey->Run();
        if (authKey->IsCancelled()) {
            Log::Error("GetAuthKey cancelled");
            co_return;
        }
        _secrets.emplace_back("authCode", authKey->AuthCode());
    }
    // Bind sends the server key beside the proof of the method, so the server gets both in one
    // request.
    if (_command == Command::Bind) _secrets.emplace_back("serverKey", GlobalState::ServerKey());

    // A key that no header can carry is a failed attempt, not one that never ends.
    Ref<HttpExchange> exchange;
    if (!Log::Guarded([&] { exchange = HttpClient::Send(BuildRequest()); })) co_return;
    co_yield New<EngineAsyncOperationFuture>(exchange)->Run();
    Read(exchange->Response());
}

HttpRequest AccountRequestFuture::BuildRequest() const {
    // Indexed by the value of Command, so the order must be that of the enum.
    constexpr std::array CommandNames{"get", "bind", "unbind"};
    HttpRequest request = WebRequestHelper::Get(Config::Auth());
    request.Headers.Set("cmd", CommandNames[static_cast<size_t>(_command)]);
    request.Headers.Set("method", _method);
    for (const auto& [name, value] : _secrets) request.Headers.Set(name, value);
    return request;
}

void AccountRequestFuture::Read(const HttpResponse& response) {
    // The order of the tests matters: a failed exchange has no body worth judging, and a refusal
    // must be recognised before its text is taken for malformed keys.
    if (!response.Succeeded()) {
        Log::Error("{} {} code: {}", Config::Auth(), response.ErrorText, response.Status);
    } else if (response.Body.find("error") != std::string::npos) {
        // Kept whole for the caller. Only the logged copy has its secrets replaced.
        _refusal = response.Body;
        // Unbind is exempt from the check for keys, so any successful reply without "error" is its
        // answer.
        Log::Write(LogLevel::Error, WithoutSecrets(_refusal));
    } else if (_command != Command::Unbind && !AccountKeys::Parse(response.Body)) {
        // The text may still hold a key, so it goes nowhere.
        _refusal = "The account server's answer is malformed";
        Log::Write(LogLevel::Error, _refusal);
    } else {
        _answer = response.Body;
    }
}

// A refusal may quote what was sent.
std::string AccountRequestFuture::WithoutSecrets(std::string text) const {
    for (const auto& [name, value] : _secrets) {
        // An empty value has nothing to hide and would be an empty search text. A client key is
        // logged as "<clientKey>".
        if (!value.empty()) text = Strings::Replace(text, value, '<' + name + '>');
    }
    return text;
}

} // namespace Saltwake::Game
