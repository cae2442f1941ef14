/*
 * Checks that the client settings service stores volumes, energy saving and the notification
 * status in the preferences, and applies them again on the next load. Each test plays a start of
 * the game by creating and initialising a new service, while the preferences carry over from one
 * load to the next. A fake phone takes the place of the system's notification scheduler, so a test
 * can grant or refuse permission and count the questions asked. Volumes are read back both from
 * the service and from the audio mixer.
 */
#include "Engine/Application.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Services.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Settings/ClientSettingsService.h"
#include "tests/Shell/Services/ServicesTest.h"

namespace Saltwake::Game {
namespace {

using enum NotificationStatus;

/// A phone whose permission the test switches, as the player would in the system's settings.
struct Phone final : NotificationScheduler {
    bool IsAvailable() const override { return true; }
    int ApiLevel() const override { return 34; }
    bool AsksForPermission() const override { return true; }
    bool HasPermission() const override { return IsPermitted; }
    // Answers inside the call, so a callback has run by the time the asking method returns. The
    // answer doesn't touch IsPermitted: a test that wants HasPermission to agree must set it too.
    void RequestPermission(std::function<void(NotificationPermission)> answered) override {
        ++Questions;
        answered(Answer);
    }
    void CancelAll() override { ++CancelAlls; }

    bool IsPermitted = false;
    NotificationPermission Answer = NotificationPermission::Denied;
    int Questions = 0;
    int CancelAlls = 0;
};

class ClientSettings : public ServicesTest {
protected:
    /// What a load of the player does: a new service, initialised.
    ClientSettingsService& Load() {
        // The services are kept until the fixture goes, so a reference from an earlier Load stays
        // valid after later ones; growing the vector moves the Refs, not the services.
        ClientSettingsService& service = *_services.emplace_back(New<ClientSettingsService>());
        service.Initialize();
        return service;
    }

    Phone phone;
    // Declared after phone because it is built from it; members are destroyed in reverse, so the
    // override goes first.
    NotificationScheduler::Override onPhone{phone};

private:
    std::vector<Ref<ClientSettingsService>> _services;
};

TEST_F(ClientSettings, AFirstRunStoresFullVolumesAndAsksOnce) {
    Load();
    // The fallback of 1 differs from the expected 0, so a key that was not stored would fail the
    // check. A level of 0 is full volume.
    EXPECT_EQ(Preferences::GetFloat("SfxVolume", 1), 0);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume", 1), 0);
    EXPECT_EQ(Preferences::GetInt("EnergySave", 1), 0);
    EXPECT_EQ(Application::Current().TargetFrameRate(), 60);
    // Refused follows from the phone's default answer, Denied.
    EXPECT_EQ(Preferences::GetInt("PushNotifications", 9), static_cast<int>(Refused));
    EXPECT_EQ(phone.Questions, 1);
    EXPECT_EQ(phone.CancelAlls, 0) << "nothing was scheduled before the first run";

    Load();
    EXPECT_EQ(phone.Questions, 1) << "a stored status is settled without a question";
    EXPECT_EQ(phone.CancelAlls, 1) << "every later load clears the reminders";
}

TEST_F(ClientSettings, AMuteKeepsTheLevelToReturnTo) {
    ClientSettingsService& settings = Load();
    settings.SetSfxVolume(-12);
    // This is close enough to MuteVolume to count as a mute, while -79.99 further down is still an
    // ordinary level. The mute is kept apart from the level: false asks for the remembered -12,
    // true for what is heard.
    settings.SetSfxVolume(-79.9995f);
    EXPECT_EQ(settings.GetSfxVolume(false), -12);
    EXPECT_EQ(settings.GetSfxVolume(true), AudioMixerGroups::MuteVolume);

    Load();
    EXPECT_EQ(AudioMixerGroups::DefaultSfxVolume(), AudioMixerGroups::MuteVolume) << "the group starts muted";
    EXPECT_EQ(AudioMixerGroups::DefaultAmbienceVolume(), AudioMixerGroups::MuteVolume);
    EXPECT_EQ(settings.GetSfxVolume(false), -12);

    settings.SetMusicVolume(-79.99f);
    EXPECT_FALSE(Preferences::HasKey("MusicMute"));
    EXPECT_FLOAT_EQ(Load().GetMusicVolume(true), -79.99f);
    EXPECT_FLOAT_EQ(AudioMixerGroups::DefaultComicsMusVolume(), -79.99f);

    settings.SetEnergySave(true);
    // Puts the rate back by hand, so that the 30 can only come from the load applying the stored
    // setting.
    Application::Current().SetTargetFrameRate(60);
    Load();
    EXPECT_EQ(Application::Current().TargetFrameRate(), 30);
}

TEST_F(ClientSettings, ALevelChangedUnderAWindowStaysMuffledUntilTheWindowGoes) {
    using namespace AudioMixerGroups;
    ClientSettingsService& settings = Load();
    const auto mixer = AssetManager::GetAsset<AudioMixer>(MixerAddress);
    // Reads the mixer in a fixed order: music volume and cutoff, then ambience volume and cutoff.
    const auto mix = [&] {
        return std::vector{mixer->Parameter("MusicVolume"), mixer->Parameter("MusicCutoff"),
                           mixer->Parameter("AmbienceVolume"), mixer->Parameter("AmbienceCutoff")};
    };
    MuffleForWindows(true);
    settings.SetSfxVolume(-12);
    settings.SetMusicVolume(-6);
    // Under a window both volumes sit 10 lower: -6 becomes -16 for music, and ambience, which
    // follows the effects level of -12, becomes -22.
    EXPECT_EQ(mix(), (std::vector<float>{-16, MusicUICutoff, -22, AmbienceUICutoff}));
    EXPECT_EQ(mixer->Parameter("SFXVolume"), -12) << "the window muffles only music and ambience";
    MuffleForWindows(false);
    EXPECT_EQ(mix(), (std::vector<float>{-6, MusicUINormalCutoff, -12, AmbienceUINormalCutoff}));
}

TEST_F(ClientSettings, ALoadSquaresTheStoredStatusWithThePermission) {
    // All four statuses, each with and without permission. Without it every status ends as
    // Blocked; with it Blocked turns to On and the player's own choices stay.
    const struct {
        NotificationStatus stored;
        bool isPermitted;
        NotificationStatus settled;
    } cases[] = {{Blocked, true, On},
                 {Blocked, false, Blocked},
                 {Refused, true, Refused},
                 {Refused, false, Blocked},
                 {SwitchedOff, true, SwitchedOff},
                 {SwitchedOff, false, Blocked},
                 {On, true, On},
                 {On, false, Blocked}};
    for (const auto& [stored, isPermitted, settled] : cases) {
        // Writing a status before each load means that none of them counts as a first run, hence
        // no questions at the end.
        Preferences::SetInt("PushNotifications", static_cast<int>(stored));
        phone.IsPermitted = isPermitted;
        EXPECT_EQ(Load().GetNotificationsStatus(), settled)
            << static_cast<int>(stored) << (isPermitted ? " granted" : " refused");
    }
    EXPECT_EQ(phone.Questions, 0);
}

TEST_F(ClientSettings, OnlyABlockedStatusLooksAgainAtThePermission) {
    ClientSettingsService& settings = Load();
    settings.SetNotifications(SwitchedOff);
    phone.IsPermitted = true;
    settings.UpdateNotifications();
    // Permission alone must not undo the player's own choice to switch reminders off.
    EXPECT_EQ(settings.GetNotificationsStatus(), SwitchedOff);

    settings.SetNotifications(Blocked);
    settings.UpdateNotifications();
    EXPECT_EQ(settings.GetNotificationsStatus(), On);

    const struct {
        NotificationPermission answer;
        NotificationStatus stored;
    } answers[] = {{NotificationPermission::Granted, On},
                   {NotificationPermission::Denied, Refused},
                   {NotificationPermission::DeniedForGood, Blocked}};
    for (const auto& [answer, stored] : answers) {
        // Permission stays off even for the Granted case, so the stored status has to come from
        // the answer to the question.
        phone.IsPermitted = false;
        phone.Answer = answer;
        bool calledBack = false;
        settings.InitNotifications([&] { calledBack = true; });
        EXPECT_EQ(settings.GetNotificationsStatus(), stored);
        EXPECT_TRUE(calledBack);
    }
}

} // namespace
} // namespace Saltwake::Game
