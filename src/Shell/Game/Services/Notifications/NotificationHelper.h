#pragma once

#include "Shell/Game/Services/Notifications/NotificationService.h"

/// Decides which reminders call the player back, and when. They are scheduled as the game goes to the
/// background.
namespace Saltwake::Game::NotificationHelper {

inline constexpr std::string_view AndroidChannel = "default_channel";

/// Made on first use.
NotificationService& GetService();

/// After one, three, seven, ten and fourteen days away.
void RegisterAllReturnInGameNotifications();
/// For when the ship's last production or job ends, if that is at least twenty minutes off.
void RegisterProductionNotification();
/// For when a gacha whose free resource is spent can be run again.
void RegisterShopNotifications();

/// The key of the type's next text; they take turns, also from one run to the next.
std::string_view NextNotificationId(NotificationType type);
/// Ten in the morning or eight in the evening: whichever is next in the hour in which the delay ends.
LocalTime GetNextPlannedNotificationTime(LocalTime now, int delayHours);

// For developers.
/// Comes in three minutes.
void RegisterTestNotification();
/// Logs the planned time for each hour of a day.
void Test(int delayHours);

} // namespace Saltwake::Game::NotificationHelper
