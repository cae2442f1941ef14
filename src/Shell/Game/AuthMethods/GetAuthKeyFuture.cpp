/*
 * Chains two calls to the platform's game services, the sign-in and then the request for a server
 * code, into one future that completes with the code or cancels.
 */
#include "Shell/Game/AuthMethods/GetAuthKeyFuture.h"

#include "Base/Log.h"

namespace Saltwake::Game {

void GetAuthKeyFuture::OnRun() {
    // The weak reference does not keep the future alive for the callback; an answer that comes
    // after it is gone or has ended is dropped.
    GameServices::Current().Authenticate([self = Weak<GetAuthKeyFuture>(this)](SignInStatus status) {
        if (self && !self->HasEnded()) self->OnAuthenticated(status);
    });
}

void GetAuthKeyFuture::OnAuthenticated(SignInStatus status) {
    if (status != SignInStatus::Success) return Fail(status);
    GameServices::Current().RequestServerSideAccess(
        /*forceRefreshToken=*/false,
        [self = Weak<GetAuthKeyFuture>(this)](std::optional<std::string> authCode) {
            if (self && !self->HasEnded()) self->OnAuthCode(std::move(authCode));
        });
}

void GetAuthKeyFuture::OnAuthCode(std::optional<std::string> authCode) {
    if (!authCode) return Fail(SignInStatus::InternalError);
    _authCode = *std::move(authCode);
    Complete();
}

void GetAuthKeyFuture::Fail(SignInStatus status) {
    Log::Error("Ошибка аутентификации: {}", EnumName(status));
    Cancel();
}

} // namespace Saltwake::Game
