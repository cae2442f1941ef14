/*
 * Binds, leaves and deletes the player's account. Binding and deleting are routines that wait for
 * the binding service and then either raise the Restart event or show the sign-in error through
 * ReportFailure. Leaving only switches the stored method and restarts at once.
 */
#include "Shell/Game/Screens/AccountActions.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Preferences.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/AuthMethods/AuthMethodConstants.h"
#include "Shell/Game/AuthMethods/BindingMethods.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Screens/NotificationsComponent.h"
#include "Shell/Game/Services/Communication/Commands/Requests.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/SaveDataService.h"

namespace Saltwake::Game::AccountActions {
namespace {

Routine ReportFailure(Action onFailed) {
    // Waits until the player has closed the message, so the callback runs with nothing of it left
    // on screen. An empty callback is allowed.
    co_yield NotificationsComponent::ShowInfoWhenReady(MessageType::AuthError)->Run();
    if (onFailed) onFailed();
}

} // namespace

std::string AccountName() {
    // Without an account server nobody signs in, and there is no id to show.
    if (GlobalState::AuthId().empty()) return Locale::GetString("Text_NotSignedIn");
    return GlobalState::AuthType() + "-" + GlobalState::AuthId();
}

bool IsGoogleAccount() {
    return AuthMethodConstants::GetAuthMethod() == AuthMethodConstants::GoogleGame;
}

Routine BindGoogle(Action onFailed) {
    const auto binding = BindingMethodFactory::Create(AuthMethodConstants::GoogleGame);
    co_yield binding->Bind();
    // The status is read only after Bind has finished.
    if (binding->Status()) GEvent::Call(GlobalEvents::Restart);
    else co_yield FutureUtil::Coroutine(ReportFailure(onFailed))->Run();
}

void LeaveGoogle() {
    // Set before the restart is raised, so that the restart finds the local method. Nothing is
    // unbound here, unlike in DeleteAccount.
    AuthMethodConstants::SetAuthMethod(AuthMethodConstants::Local);
    GEvent::Call(GlobalEvents::Restart);
}

Routine DeleteAccount(Action onFailed) {
    // Read before anything is wiped, because the answer is needed again after the preferences are
    // gone.
    const bool isLocal = !IsGoogleAccount();
    if (isLocal) {
        Files::Delete(Folders::Data() / "account.id");
    } else {
        const auto binding = BindingMethodFactory::Create(AuthMethodConstants::GoogleGame);
        // Unbinding can fail, so it comes before the wipe: the early return below leaves
        // preferences and saves as they were.
        co_yield binding->Unbind();
        if (!binding->Status()) {
            co_yield FutureUtil::Coroutine(ReportFailure(onFailed))->Run();
            co_return;
        }
    }

    // Has to precede the write of "NewUser", which it would otherwise delete.
    Preferences::DeleteAll();
    SaveDataService::WipeAll();
    // So that the next start does not offer the first run's binding.
    if (isLocal) Preferences::SetString("NewUser", "");
    // Offline, the player is a file of this device and not tied to the account.
    if (Config::Server().empty()) {
        co_yield Locator::Resolve<CommunicationService>()->SendRequest(New<ResetPlayerRequest>());
    }
    GEvent::Call(GlobalEvents::Restart);
}

} // namespace Saltwake::Game::AccountActions
