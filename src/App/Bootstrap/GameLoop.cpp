/*
 * Answers the application's being paused, resumed and closed. A pause flushes the waiting commands
 * and, if the player has notifications on, renews the reminders; a resume is left to CatchUp;
 * closing raises the exit event before the console service is destroyed.
 */
#include "App/Bootstrap/GameLoop.h"

#include "App/Bootstrap/ReloadablePart.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Console/ConsoleHttpService.h"
#include "Shell/Game/Services/Notifications/NotificationHelper.h"
#include "Shell/Game/Services/Notifications/NotificationService.h"
#include "Shell/Game/Settings/ClientSettingsService.h"

namespace Saltwake::Bootstrap {
namespace {

void RescheduleReminders() {
    // Clears the reminders of an earlier pause, which would otherwise stand beside the new ones.
    NotificationHelper::GetService().CancelAllNotifications();
    NotificationHelper::RegisterAllReturnInGameNotifications();
    NotificationHelper::RegisterProductionNotification();
    NotificationHelper::RegisterShopNotifications();
}

} // namespace

void GameLoop::OnApplicationPause(bool paused) {
    // Without a context no player is loaded, as during the sign-in or in the middle of a restart,
    // so there is nothing to send or to catch up on.
    if (!GlobalState::Context()) return;
    if (!paused) return CatchUp();
    Locator::Resolve<CommunicationService>()->Flush();
    if (Locator::Resolve<ClientSettingsService>()->GetNotificationsStatus() == NotificationStatus::On) {
        RescheduleReminders();
    }
}

void GameLoop::OnApplicationQuit() {
    GEvent::Call(GlobalEvents::Exit);
    // There is none during the version check and the sign-in.
    if (const auto console = Locator::Resolve<ConsoleHttpService>()) console->Destroy();
}

} // namespace Saltwake::Bootstrap
