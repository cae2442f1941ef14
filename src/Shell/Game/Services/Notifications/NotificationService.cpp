#include "Shell/Game/Services/Notifications/NotificationService.h"

#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Engine/Platform/Services.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"

namespace Saltwake::Game {
namespace {

bool IsInQuietHours(LocalTime time) {
    using namespace std::chrono_literals;
    const auto timeOfDay = time - time.Date();
    return timeOfDay < 8h || timeOfDay >= 22h + 30min;
}

std::string PersonalText(std::string_view key) {
    const std::string& text = Locale::GetString(key);
    const Ref<IContext>& context = GlobalState::Context();
    if (!context) return text;
    return Strings::Replace(text, "(playerName)",
                            context->GetChild<PlayerSettings>(BlEntityId::Settings).GetPlayerName());
}

std::string_view TakeAnswer(NotificationPermission answer) {
    if (answer == NotificationPermission::Granted) {
        Log::Info("Разрешение выдано: android.permission.POST_NOTIFICATIONS");
        return NotificationService::PermissionGranted;
    }
    if (answer == NotificationPermission::Denied) {
        Log::Info("Отказал, но можно попросить снова — покажи объяснение");
        return NotificationService::PermissionDenied;
    }
    Log::Info("Отказал навсегда — направь в настройки");
    return NotificationService::PermissionDeniedAndDontAskAgain;
}

} // namespace

void NotificationService::ScheduledNotification(NotificationType type, std::string_view title,
                                                std::string_view text, LocalTime localTime,
                                                std::string_view androidChannelId) {
    if (IsInQuietHours(localTime)) return;
    const LocalNotification notification{.Title = PersonalText(title),
                                         .Text = PersonalText(text),
                                         .SmallIcon = "icon_0",
                                         .LargeIcon = "icon_1",
                                         .FireTime = localTime};
    const std::optional<int> id =
        NotificationScheduler::Current().Schedule(notification, std::string(androidChannelId));
    if (id) _activeNotifications[type].push_back(std::to_string(*id));
}

void NotificationService::CancelAllNotifications() {
    NotificationScheduler::Current().CancelAll();
}

void NotificationService::CancelNotifications(NotificationType type) {
    for (const std::string& id : _activeNotifications.GetOr(type)) CancelNotification(id);
}

void NotificationService::CancelNotification(std::string_view id) {
    if (const std::optional<int> number = Numbers::TryParseInt(id))
        NotificationScheduler::Current().Cancel(*number);
}

void NotificationService::RegisterAndroidChannel(std::string_view channelId, std::string_view channelName,
                                                 std::string_view channelDescription) {
    const NotificationChannel channel{.Id = std::string(channelId),
                                      .Name = std::string(channelName),
                                      .Description = std::string(channelDescription),
                                      .HighImportance = true};
    NotificationScheduler& scheduler = NotificationScheduler::Current();
    if (!scheduler.HasChannel(channel.Id)) scheduler.RegisterChannel(channel);
}

void NotificationService::RequestNotificationPermission(Delegate<void(std::string_view)> callback) {
    NotificationScheduler& scheduler = NotificationScheduler::Current();
    if (!scheduler.IsAvailable() || !scheduler.AsksForPermission()) return callback(GetAndroidPermission());
    if (scheduler.HasPermission()) {
        Log::Info("Разрешение на уведомления уже предоставлено.");
        return callback(PermissionGranted);
    }
    scheduler.RequestPermission([callback](NotificationPermission answer) { callback(TakeAnswer(answer)); });
}

std::string_view NotificationService::GetAndroidPermission() const {
    const NotificationScheduler& scheduler = NotificationScheduler::Current();
    if (!scheduler.IsAvailable()) return PermissionDeniedAndDontAskAgain;

    Log::Info("Android Sdk version {}.", GetAndroidSdkVersion());
    if (scheduler.HasPermission()) {
        Log::Info("Разрешение на уведомления предоставлено.");
        return PermissionGranted;
    }
    Log::Info("Разрешение на уведомления не предоставлено.");
    return PermissionDeniedAndDontAskAgain;
}

int NotificationService::GetAndroidSdkVersion() const {
    return NotificationScheduler::Current().ApiLevel();
}

void NotificationService::GoToAppSettings() {
    AppPages::Current().OpenSystemSettings();
}

} // namespace Saltwake::Game
