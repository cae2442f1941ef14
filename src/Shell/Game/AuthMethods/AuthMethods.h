#pragma once

#include "Runtime/Futures/IFuture.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Library.h"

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

protected:
    /// Asks for the account that `proof` belongs to.
    Routine RequestAccount(std::string_view method, std::string_view proofName, std::string proof);

private:
    virtual Routine SignIn() = 0;

    std::string _error;
    std::string _serverKey;
};

/// Signs in with the key that this device made for itself.
class LocalAuthMethod final : public IAuthMethod {
    Routine SignIn() override;
};

/// Signs in with the player's account of the platform's game services.
class GoogleGameAuthMethod final : public IAuthMethod {
    Routine SignIn() override;
};

namespace AuthMethodFactory {

/// Takes a name of AuthMethodConstants, and throws for any other.
Ref<IAuthMethod> Create(std::string_view name);

} // namespace AuthMethodFactory

} // namespace Saltwake::Game
