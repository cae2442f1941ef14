#pragma once

#include "Base/Delegate.h"
#include "Base/Enum.h"
#include "Base/OrderedMap.h"
#include "Engine/Platform/LocalTime.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

enum class NotificationType {
    Inactive1,
    Inactive3,
    Inactive7,
    Inactive10,
    Inactive14,
    Production,
    GachaAvailable
};
SALTWAKE_ENUM_NAMES(NotificationType, Inactive1, Inactive3, Inactive7, Inactive10, Inactive14, Production,
                    GachaAvailable)

/// The game's door to the system's notifications. NotificationHelper::GetService makes the one that serves
/// the whole run. Where the platform has none, nothing is scheduled and permission is denied for good.
class NotificationService final : public Object {
public:
    // The answers about permission.
    static constexpr std::string_view PermissionGranted = "PermissionGranted";
    static constexpr std::string_view PermissionDenied = "PermissionDenied";
    static constexpr std::string_view PermissionDeniedAndDontAskAgain = "PermissionDeniedAndDontAskAgain";

    /// `title` and `text` are keys of texts, which may hold "(playerName)". A reminder that would come at
    /// night is dropped.
    void ScheduledNotification(NotificationType type, std::string_view title, std::string_view text,
                               LocalTime localTime, std::string_view androidChannelId);

    /// Also those of earlier runs.
    void CancelAllNotifications();
    void CancelNotifications(NotificationType type);
    /// Ignores an id that is no number.
    void CancelNotification(std::string_view id);

    /// Unless the system already has it.
    void RegisterAndroidChannel(std::string_view channelId, std::string_view channelName,
                                std::string_view channelDescription);

    /// Asks the player where the system wants that. The answer may come before the call returns.
    void RequestNotificationPermission(Delegate<void(std::string_view)> callback);
    /// Asks nobody, and so cannot tell the two refusals apart: it gives the lasting one.
    std::string_view GetAndroidPermission() const;
    int GetAndroidSdkVersion() const;
    void GoToAppSettings();

private:
    OrderedMap<NotificationType, std::vector<std::string>> _activeNotifications;
};

} // namespace Saltwake::Game
