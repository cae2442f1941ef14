#pragma once

#include "Base/Delegate.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Whether reminders are sent. The numbers are stored.
enum class NotificationStatus {
    /// There is no permission, and the system will not ask for it.
    Blocked = 0,
    /// The permission was refused, but may be asked for again.
    Refused = 1,
    /// By the player, in the game.
    SwitchedOff = 2,
    On = 3,
};

/// The settings that belong to the device rather than to the player. It keeps them in the preferences and
/// applies each at once. Every load of the player makes one, in the main container.
class ClientSettingsService final : public Object {
public:
    /// Applies what is stored, and squares the notification status with the system's permission.
    void Initialize();

    // In decibels. Setting AudioMixerGroups::MuteVolume mutes and keeps the level, which is what is read
    // without the mute.
    float GetSfxVolume(bool withMute) const;
    float GetMusicVolume(bool withMute) const;
    void SetSfxVolume(float volume);
    void SetMusicVolume(float volume);
    static bool IsMute(float volume);

    /// 30 frames a second instead of 60.
    bool GetEnergySave() const;
    void SetEnergySave(bool value);

    NotificationStatus GetNotificationsStatus() const;
    void SetNotifications(NotificationStatus value);
    /// Asks for the permission, stores the answer and then calls back.
    void InitNotifications(Action callback = {});
    /// Picks up a permission that was granted in the system's settings.
    void UpdateNotifications();
    void GoToAppSettings();

private:
    void SettleNotifications();
};

} // namespace Saltwake::Game
