#pragma once

#include "Engine/Platform/HttpMessage.h"
#include "Runtime/Futures/CoroutineFuture.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// One question to the account server, with the proof of who is asking that its method calls for: the
/// device's client key, or a fresh code of the platform's game services. It logs its own failures, without
/// any secret, and completes whatever came of it.
class AccountRequestFuture final : public CoroutineFutureBase {
public:
    enum class Command { Get, Bind, Unbind };

    /// `method` is a name of AuthMethodConstants.
    AccountRequestFuture(Command command, std::string_view method) : _command(command), _method(method) {}

    /// Absent unless the server agreed. For Get and Bind it holds the account's keys.
    const std::optional<std::string>& Answer() const { return _answer; }
    /// Empty unless the server answered and did not agree.
    const std::string& Refusal() const { return _refusal; }

private:
    void OnRun() override { Start(Ask()); }
    Routine Ask();
    HttpRequest BuildRequest() const;
    void Read(const HttpResponse& response);
    std::string WithoutSecrets(std::string text) const;

    Command _command;
    std::string _method;
    /// The headers that follow "cmd" and "method".
    std::vector<HttpHeaders::Field> _secrets;
    std::optional<std::string> _answer;
    std::string _refusal;
};

} // namespace Saltwake::Game
