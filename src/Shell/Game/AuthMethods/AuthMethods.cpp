/*
 * Runs the Get request under the method's own name and keeps its outcome, and creates the method
 * that belongs to a stored name.
 */
#include "Shell/Game/AuthMethods/AuthMethods.h"

#include "Shell/Game/AuthMethods/AccountRequestFuture.h"

namespace Saltwake::Game {

Ref<IFuture> IAuthMethod::Authenticate() {
    // The listener is attached before Run, so even a request that completes at once reaches
    // OnAnswered.
    return New<AccountRequestFuture>(AccountRequestFuture::Command::Get, Name())
        ->AddListener(FutureCompletionState::Done, {this, &IAuthMethod::OnAnswered})
        ->Run();
}

void IAuthMethod::OnAnswered(IFuture& request) {
    const auto asked = request.Cast<AccountRequestFuture>();
    // Both fields are overwritten, so nothing of an earlier attempt remains. A failed exchange
    // leaves both empty.
    _error = asked->Refusal();
    _serverKey = asked->Answer().value_or("");
}

Ref<IAuthMethod> AuthMethodFactory::Create(std::string_view name) {
    if (name == AuthMethodConstants::Local) return New<LocalAuthMethod>();
    if (name == AuthMethodConstants::GoogleGame) return New<GoogleGameAuthMethod>();
    throw ArgumentError("Unknown auth method: " + std::string(name));
}

} // namespace Saltwake::Game
