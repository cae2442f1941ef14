/*
 * Passes each device setting on to the system that uses it, and writes it to the preferences.
 * Initialize sends the stored sound and frame rate settings through the same setters that later
 * changes use. The notification status is instead reconciled with the system's permission, or
 * asked for when none is stored yet.
 */
#include "Shell/Game/Settings/ClientSettingsService.h"

#include "Base/Log.h"
#include "Engine/Application.h"
#include "Engine/Platform/Preferences.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Services/Notifications/NotificationHelper.h"
#include "Shell/Game/Services/Notifications/NotificationService.h"

#include <cmath>

namespace Saltwake::Game {
namespace {

/// A level in the preferences, with the key whose presence mutes it.
struct StoredVolume {
    std::string_view VolumeKey;
    std::string_view MuteKey;

    float Get(bool withMute) const {
        // Only the presence of the mute key counts; its text is never read.
        if (withMute && Preferences::HasKey(MuteKey)) return AudioMixerGroups::MuteVolume;
        return Preferences::GetFloat(VolumeKey);
    }

    void Set(float volume) const {
        // Returns before the level is touched, so it survives the mute. After Set(-10) and then a
        // mute, Get(true) gives MuteVolume and Get(false) still gives -10. A later Set(-5) removes
        // the mute key and stores -5.
        if (ClientSettingsService::IsMute(volume)) return Preferences::SetString(MuteKey, "");
        Preferences::DeleteKey(MuteKey);
        Preferences::SetFloat(VolumeKey, volume);
    }

    // A device with no stored level starts at 0 decibels.
    float AtStart() const { return Preferences::HasKey(VolumeKey) ? Get(true) : 0; }
};

constexpr StoredVolume StoredSfx{"SfxVolume", "SfxMute"};
constexpr StoredVolume StoredMusic{"MusicVolume", "MusicMute"};
constexpr std::string_view EnergySaveKey = "EnergySave";
constexpr std::string_view NotificationsKey = "PushNotifications";

constexpr int FrameRate = 60;
constexpr int EnergySavingFrameRate = 30;

NotificationService& Reminders() {
    return NotificationHelper::GetService();
}

// Decides what becomes of a stored Blocked: it turns to On once the permission is granted, and any
// other answer keeps it.
NotificationStatus StatusOfBlocked() {
    const bool isGranted = Reminders().GetAndroidPermission() == NotificationService::PermissionGranted;
    return isGranted ? NotificationStatus::On : NotificationStatus::Blocked;
}

} // namespace

void ClientSettingsService::Initialize() {
    // A muted start passes MuteVolume through the setter, which renews the mute key and leaves the
    // stored level alone.
    SetSfxVolume(StoredSfx.AtStart());
    SetMusicVolume(StoredMusic.AtStart());
    SetEnergySave(GetEnergySave());

    Reminders().RegisterAndroidChannel("default_channel", "default", "game notifications");
    // Blocked is stored as 0, so the presence of the key, not its value, shows that a status was
    // recorded before.
    if (Preferences::HasKey(NotificationsKey)) SettleNotifications();
    else InitNotifications();
}

float ClientSettingsService::GetSfxVolume(bool withMute) const {
    return StoredSfx.Get(withMute);
}

float ClientSettingsService::GetMusicVolume(bool withMute) const {
    return StoredMusic.Get(withMute);
}

// Effects and ambience share this one level; the ambience has no preference of its own.
void ClientSettingsService::SetSfxVolume(float volume) {
    AudioMixerGroups::SetSFXVolume(volume);
    AudioMixerGroups::SetDefaultSfxVolume(volume);
    // Beneath an open window, as the settings', the ambience stays muffled at the new level.
    AudioMixerGroups::SetDefaultAmbienceVolume(volume);
    AudioMixerGroups::ApplyAmbienceVolume();
    StoredSfx.Set(volume);
}

// The same level drives the ordinary music and that of the comics.
void ClientSettingsService::SetMusicVolume(float volume) {
    AudioMixerGroups::SetDefaultMusicVolume(volume);
    AudioMixerGroups::ApplyMusicVolume();
    AudioMixerGroups::SetComicsMusVolume(volume);
    AudioMixerGroups::SetDefaultComicsMusVolume(volume);
    StoredMusic.Set(volume);
}

bool ClientSettingsService::IsMute(float volume) {
    // Levels are floats, so a small tolerance replaces exact equality: a level 0.0005 away from
    // MuteVolume still counts as mute.
    return std::abs(volume - AudioMixerGroups::MuteVolume) < 0.001f;
}

bool ClientSettingsService::GetEnergySave() const {
    return Preferences::GetInt(EnergySaveKey) != 0;
}

void ClientSettingsService::SetEnergySave(bool value) {
    Application::Current().SetTargetFrameRate(value ? EnergySavingFrameRate : FrameRate);
    Preferences::SetInt(EnergySaveKey, value ? 1 : 0);
}

NotificationStatus ClientSettingsService::GetNotificationsStatus() const {
    return static_cast<NotificationStatus>(Preferences::GetInt(NotificationsKey));
}

void ClientSettingsService::SetNotifications(NotificationStatus value) {
    Log::Info("ClientSettingsService:SetNotifications {}", static_cast<int>(value));
    Preferences::SetInt(NotificationsKey, static_cast<int>(value));
}

void ClientSettingsService::InitNotifications(Action callback) {
    // The captured Ref keeps the service alive until the answer arrives. An answer that matches
    // none of the three stores nothing, but the callback, if there is one, still runs.
    Reminders().RequestNotificationPermission([self = Ref(this), callback](std::string_view answer) {
        using enum NotificationStatus;
        if (answer == NotificationService::PermissionGranted) self->SetNotifications(On);
        else if (answer == NotificationService::PermissionDenied) self->SetNotifications(Refused);
        else if (answer == NotificationService::PermissionDeniedAndDontAskAgain)
            self->SetNotifications(Blocked);
        if (callback) callback();
    });
}

void ClientSettingsService::UpdateNotifications() {
    // Only Blocked is looked at again, so a status of SwitchedOff or Refused is not overturned by
    // a granted permission.
    if (GetNotificationsStatus() == NotificationStatus::Blocked) SetNotifications(StatusOfBlocked());
}

// Runs at a start where a status is already stored, and first cancels all notifications.
void ClientSettingsService::SettleNotifications() {
    Reminders().CancelAllNotifications();
    const NotificationStatus stored = GetNotificationsStatus();
    if (stored == NotificationStatus::Blocked) return SetNotifications(StatusOfBlocked());
    const bool isRevoked =
        Reminders().GetAndroidPermission() == NotificationService::PermissionDeniedAndDontAskAgain;
    // A permission that the system will no longer ask for overrides the stored status: On becomes
    // Blocked. With any other answer the stored status is kept.
    SetNotifications(isRevoked ? NotificationStatus::Blocked : stored);
}

void ClientSettingsService::GoToAppSettings() {
    Reminders().GoToAppSettings();
}

} // namespace Saltwake::Game
