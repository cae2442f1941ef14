/*
 * Opens the settings window over a ClientSettingsService and works its controls, then checks the
 * service, mixer levels, clipboard or sign-in method behind them and what the window shows in
 * return. Permission or account is set up before Open, which initializes the service. Some tests
 * initialize it again to see that a choice holds.
 */
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Services.h"
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/AuthMethods/AuthMethodConstants.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Screens/AccountActions.h"
#include "Shell/Game/Screens/SettingsWindowUI.h"
#include "Shell/Game/Settings/ClientSettingsService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "tests/Shell/Screens/ScreensTest.h"

namespace Saltwake::Game {
namespace {

using enum NotificationStatus;

/// A phone that asks before it allows notifications.
struct AskingScheduler : NotificationScheduler {
    // Serves both the request and HasPermission, so changing it plays a decision made in the
    // phone's dialog or in its settings.
    NotificationPermission Answer = NotificationPermission::Denied;

    bool IsAvailable() const override { return true; }
    bool AsksForPermission() const override { return true; }
    bool HasPermission() const override { return Answer == NotificationPermission::Granted; }
    void RequestPermission(std::function<void(NotificationPermission)> answered) override {
        answered(Answer);
    }
};

class SettingsWindow : public ScreensTest {
protected:
    SettingsWindow() {
        // Service is a member with an initializer, so it exists before this body runs; it is
        // initialized only in Open.
        Locator::Register(New<DefaultContainer>("MainContainer"))->Register(Service);
        for (const std::string& address : UIRegistry::PrefabPaths("Game")) Preload(address);
    }

    void Open() {
        Service->Initialize();
        UIManager::Instance().CreateUiObject(New<SettingsWindowUI>(), Spawn(R"({"use": "UI/Kit#Canvas"})"));
        StepSeconds(0.5f);
    }

    Ref<ClientSettingsService> Service = New<ClientSettingsService>();
};

TEST_F(SettingsWindow, TheSoundSliderSetsTheLevelAndItsIcon) {
    Open();
    // Above zero the level is 30 * value - 30: 0.5 gives -15 and 0.71 gives -8.7. Zero would give
    // -30 by that rule but drops to -80. Zero also has to come last, right after 0.71, the level
    // that unmuting returns to.
    const std::tuple<float, float, int> cases[] = {
        {0.5f, -15, 2}, {0.3f, -21, 1}, {0.7f, -9, 2}, {0.71f, -8.7f, 3}, {0, -80, 0}};
    for (const auto& [value, volume, waves] : cases) {
        Part<Slider>("SfxSlider").SetValue(value);
        EXPECT_NEAR(AudioMixerGroups::DefaultAmbienceVolume(), volume, 0.001f);
        // !! turns each pointer into 0 or 1, so the sum counts the icons shown together.
        EXPECT_EQ(!!Shown("SfxLow") + !!Shown("SfxMiddle") + !!Shown("SfxMax"), waves) << value;
        EXPECT_EQ(!!Shown("SfxMute"), value == 0);
    }
    Service->Initialize();
    EXPECT_EQ(AudioMixerGroups::DefaultSfxVolume(), -80);
    Press("SfxButton");
    EXPECT_NEAR(Part<Slider>("SfxSlider").Value(), 0.71f, 0.001f) << "unmuting returns to the last level";
}

TEST_F(SettingsWindow, RemindersFollowThePermission) {
    AskingScheduler phone;
    // Has to be in place before Open, where the service first looks at the permission. Declared
    // after phone, it is also destroyed before it.
    const NotificationScheduler::Override onPhone(phone);
    Open();
    EXPECT_EQ(Service->GetNotificationsStatus(), Refused);
    phone.Answer = NotificationPermission::Granted;
    // The first press asks again and is now granted, which leads from Refused to On; later presses
    // only toggle.
    for (const NotificationStatus expected : {On, SwitchedOff, On, SwitchedOff}) {
        Press("NotificationsButton");
        Service->Initialize();
        EXPECT_EQ(Service->GetNotificationsStatus(), expected);
    }

    phone.Answer = NotificationPermission::DeniedForGood;
    Service->Initialize();
    EXPECT_EQ(Service->GetNotificationsStatus(), Blocked);
    Press("NotificationsButton");
    Press("OkButton");
    // Plays a visit to the phone's settings: the permission changes while the application is out
    // of focus, and the window must notice on return.
    Application::Current().SetFocused(false);
    phone.Answer = NotificationPermission::Granted;
    Application::Current().SetFocused(true);
    EXPECT_TRUE(Shown("NotificationsActive"));
}

TEST_F(SettingsWindow, CancellingALanguageChangePutsTheChoiceBack) {
    Open();
    Part<DropDown>("LangDropdown").Select(1);
    EXPECT_TRUE(Shown("Overlay"));
    Press("CancelButton");
    EXPECT_EQ(Part<DropDown>("LangDropdown").SelectedIndex(), 0);
    EXPECT_FALSE(Shown("Overlay") || Shown("CancelButton"));
    EXPECT_EQ(Restarts, 0);
}

TEST_F(SettingsWindow, ShowsTheAccountAndLeavesGoogle) {
    EXPECT_EQ(AccountActions::AccountName(), "Not signed in") << "offline, nobody signs in";
    // Nobody signed in: the progress lives on this device, which may sign in or wipe it, but not sign out.
    Open();
    for (const char* entry : {"AccountNotActive", "AddGoogleButton", "DeleteAccButton"})
        EXPECT_TRUE(Shown(entry)) << entry;
    for (const char* entry : {"AccountActive", "ExitGoogleButton"}) EXPECT_FALSE(Shown(entry)) << entry;
    // The first window goes away before the account changes, as parts are looked up by name and
    // the second window has the same ones.
    Press("CloseButton");
    StepSeconds(0.5f);

    GlobalState::SetAuthType("google");
    GlobalState::SetAuthId("42");
    AuthMethodConstants::SetAuthMethod("google");
    Open();
    Press("CopyIdButton");
    // The copied id is the auth type and the auth id, joined by a dash.
    EXPECT_EQ(Clipboard::GetText(), "google-42");
    EXPECT_FALSE(Shown("AddGoogleButton"));
    Press("ExitGoogleButton");
    Press("OkButton");
    EXPECT_EQ(AuthMethodConstants::GetAuthMethod(), "local");
    EXPECT_EQ(Restarts, 1);
}

} // namespace
} // namespace Saltwake::Game
