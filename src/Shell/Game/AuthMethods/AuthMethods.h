#pragma once

#include "Runtime/Futures/IFuture.h"
#include "Shell/Game/AuthMethods/AuthMethodConstants.h"

namespace Saltwake::Game {

/// One attempt to sign in: made by the factory, run once, and read.
class IAuthMethod : public Object {
public:
    /// The future is running, and completes when the attempt is over, whatever came of it.
    Ref<IFuture> Authenticate();

    /// The account server's refusal; empty when there was none.
    const std::string& Error() const { return _error; }
    /// The account server's whole answer, which AccountKeys::Parse accepts; empty unless it succeeded.
    const std::string& ServerKey() const { return _serverKey; }

private:
    virtual std::string_view Name() const = 0;
    void OnAnswered(IFuture& request);

    std::string _error;
    std::string _serverKey;
};

/// Signs in with the key that this device made for itself.
class LocalAuthMethod final : public IAuthMethod {
    std::string_view Name() const override { return AuthMethodConstants::Local; }
};

/// Signs in with the player's account of the platform's game services.
class GoogleGameAuthMethod final : public IAuthMethod {
    std::string_view Name() const override { return AuthMethodConstants::GoogleGame; }
};

namespace AuthMethodFactory {

/// Takes a name of AuthMethodConstants, and throws for any other.
Ref<IAuthMethod> Create(std::string_view name);

} // namespace AuthMethodFactory

} // namespace Saltwake::Game
