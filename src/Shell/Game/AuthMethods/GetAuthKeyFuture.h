#pragma once

#include "Engine/Platform/Services.h"
#include "Runtime/Futures/Future.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Signs the player in to the platform's game services and gets a one-time code for our account server. It
/// cancels itself when that fails.
class GetAuthKeyFuture final : public Future {
public:
    /// A secret: it never goes to the log.
    const std::string& AuthCode() const { return _authCode; }

private:
    void OnRun() override;
    void OnComplete() override {}
    void OnAuthenticated(SignInStatus status);
    void OnAuthCode(std::optional<std::string> authCode);
    void Fail(SignInStatus status);

    std::string _authCode;
};

} // namespace Saltwake::Game
