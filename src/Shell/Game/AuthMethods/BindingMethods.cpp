/*
 * Sends one bind or unbind request and turns the answer into a status, a key and a stored sign-in
 * method. Bind and Unbind each start a coroutine that clears the status, waits for the request and
 * stops early when it brought no answer, so a status of false covers both an attempt still running
 * and a failed one.
 */
#include "Shell/Game/AuthMethods/BindingMethods.h"

#include "Shell/Game/AuthMethods/AccountRequestFuture.h"
#include "Shell/Game/AuthMethods/AuthMethodConstants.h"
#include "Shell/Game/Futures/FutureUtil.h"

namespace Saltwake::Game {

Ref<IFuture> GoogleGameBindingMethod::Bind() {
    return FutureUtil::Coroutine(RequestBind())->Run();
}

Ref<IFuture> GoogleGameBindingMethod::Unbind() {
    return FutureUtil::Coroutine(RequestUnbind())->Run();
}

Routine GoogleGameBindingMethod::RequestBind() {
    _status = false;
    const auto request =
        New<AccountRequestFuture>(AccountRequestFuture::Command::Bind, AuthMethodConstants::GoogleGame);
    co_yield request->Run();
    if (!request->Answer()) co_return;
    _serverKey = *request->Answer();
    _status = true;
    // Reached only with an answer in hand: after a failed request the method stored earlier stays
    // in force.
    AuthMethodConstants::SetAuthMethod(AuthMethodConstants::GoogleGame);
}

Routine GoogleGameBindingMethod::RequestUnbind() {
    _status = false;
    const auto request =
        New<AccountRequestFuture>(AccountRequestFuture::Command::Unbind, AuthMethodConstants::GoogleGame);
    co_yield request->Run();
    if (!request->Answer()) co_return;
    _status = true;
    AuthMethodConstants::SetAuthMethod(AuthMethodConstants::Local);
}

Ref<IBindingMethod> BindingMethodFactory::Create(std::string_view name) {
    if (name == AuthMethodConstants::GoogleGame) return New<GoogleGameBindingMethod>();
    throw ArgumentError("Unknown auth method: " + std::string(name));
}

} // namespace Saltwake::Game
