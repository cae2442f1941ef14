/*
 * Drives the start screen, its settings and its notices as a player would, and checks what comes
 * of it in sound, frame rate, saved data and layout. The fixture's helpers build on each other:
 * choosing a language goes through the wait for a restart, and the loudness of a click through the
 * general loudness measure. Sound is judged by differences between measured levels, so a reference
 * has to be taken before the setting is changed. The layout tests walk through notices, loading
 * screens and settings in several languages and screen sizes, taking pictures and looking for
 * texts or parts that do not fit.
 */
#include "Engine/Audio/AudioModule.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Services.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Runtime/Futures/SemaphoreFuture.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Screens/LoadingScreenWindowUI.h"
#include "Shell/Game/Screens/NotificationOverlayUI.h"
#include "Shell/Game/Screens/NotificationsComponent.h"
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/World/Support/ScreenGallery.h"

#include <cmath>

namespace Saltwake::Play {
namespace {

// Takes the place of the browser while an override is in force: it keeps each address in the order
// of the calls and reports success, so nothing is opened outside the test.
struct RecordingBrowser : Browser {
    std::vector<std::string> Opened;

    bool Launch(const std::string& address) override {
        Opened.push_back(address);
        return true;
    }
};

class ShellScreens : public GameTest {
protected:
    void OpenSettings() {
        game.Tap("SettingsButton");
        game.Wait(0.5f);
    }

    /// The level in decibels of what is heard over the next seconds.
    float Loudness(float seconds) {
        AudioModule& audio = AudioModule::Instance();
        // The first take throws away what was mixed before the call, so that only the coming
        // seconds are measured.
        audio.TakeMix();
        game.Wait(seconds);
        const std::vector<float> mix = audio.TakeMix();
        // Starting just above zero keeps the logarithm finite in silence. The result is the mean
        // square in decibels: samples of 0.1 throughout give 0.01, which is -20.
        double energy = 1e-12;
        for (const float sample : mix) energy += sample * sample;
        return static_cast<float>(10 * std::log10(energy / static_cast<double>(mix.size())));
    }

    float ClickLoudness() {
        // The pause lets earlier sounds fade. Music has to be off by now, or it would be measured
        // along with the click.
        game.Wait(1);
        game.Tap("EcoEnergyHelpButton");
        return Loudness(0.2f);
    }

    void WaitForRestart(FunctionRef<void()> cause) {
        // The context is noted before `cause` runs, as the restart is recognised by another object
        // standing in its place. Noting it afterwards could miss a restart that had already
        // happened, and the wait would run out.
        const Weak<IContext> before = GlobalState::Context();
        cause();
        game.Await("the restart", [&] { return GlobalState::Context().Get() != before.Get(); });
        game.WaitForStartScreen();
    }

    /// `asked` sees the question over the settings.
    void ChooseRussian(FunctionRef<void()> asked = [] {}) {
        game.Tap("LangDropdown");
        game.Tap("Option1");
        // By now the option is picked but not confirmed, so the question is still open. The
        // confirmation is passed on as the cause, which lets the old context be noted first.
        asked();
        WaitForRestart([this] { game.Confirm(MessageType::ChangeLocale); });
    }

    std::string TextOf(std::string_view name) { return game.Find(name).GetComponent<Text>()->GetText(); }
};

TEST_F(ShellScreens, SettingsTakeEffectAndHoldAfterANewStart) {
    game.Start();
    game.Wait(2);
    // Both music levels are compared with this one, so it is taken before any setting is touched.
    const float fullMusic = Loudness(2);
    EXPECT_GT(fullMusic, -45) << "the theme plays";

    OpenSettings();
    // The slider's effect is not heard yet, because the next tap mutes the music; it is measured
    // after the new start.
    game.Tap("MusicSlider");
    game.Tap("MusicButton");
    game.Wait(1);
    EXPECT_LT(Loudness(1), -90);
    // The reference for clicks: music is muted and the effects slider is still untouched.
    const float fullClick = ClickLoudness();
    game.Tap("SfxSlider");
    EXPECT_NEAR(ClickLoudness() - fullClick, -15, 1);
    // Music is switched on again so that the next start plays it at the slider's level.
    game.Tap("MusicButton");
    game.Tap("EcoEnergyButton");
    EXPECT_EQ(Application::Current().TargetFrameRate(), 30);
    ChooseRussian();
    EXPECT_EQ(TextOf("TapToBeginText"), "Поднять паруса");
    // The restart has closed the settings, so they have to be opened again to be read.
    EXPECT_FALSE(Scenes::FindObject("MusicSlider"));
    // Looked at again, the settings show the language that the player chose.
    OpenSettings();
    EXPECT_EQ(TextOf("LangDropdown/Label"), "Русский");

    game.Quit();
    game.Start();
    game.Wait(2);
    // The drop is relative to the first measurement: had the theme been at -30, anything from
    // -46.5 to -43.5 would pass.
    EXPECT_NEAR(Loudness(2) - fullMusic, -15, 1.5f);
    EXPECT_EQ(Application::Current().TargetFrameRate(), 30);
    EXPECT_EQ(TextOf("TapToBeginText"), "Поднять паруса");
    OpenSettings();
    // Muted again, so that the click is measured under the same conditions as its reference.
    game.Tap("MusicButton");
    EXPECT_NEAR(ClickLoudness() - fullClick, -15, 1);
}

TEST_F(ShellScreens, DeletingTheAccountAsksTwiceAndLeavesANewPlayer) {
    // The player is looked up at each call, because the name is read on both sides of the restart.
    const auto playerName = [this] {
        return game.GetPlayer().GetChild<PlayerSettings>(BlEntityId::Settings).GetPlayerName();
    };
    game.WriteSave(GameDriver::Aboard(R"({"settings": {"name": "Old Salt"}})").ToText());
    game.Start();
    ASSERT_EQ(playerName(), "Old Salt");
    // The hint key, the account file and the energy setting are traces of the old player, left
    // here so that the checks after the restart can tell whether they are gone.
    SaveDataService::CreateKey("Global", "Hints", "seen");
    Files::Write(game.DataFolder() / "account.id", "old key");
    OpenSettings();
    game.Tap("EcoEnergyButton");

    game.Tap("DeleteAccButton");
    game.Confirm(MessageType::DeleteAcc1);
    game.Wait(0.5f);
    EXPECT_THAT(TextOf("Message/Text"), testing::StartsWith("Old Salt, "));
    WaitForRestart([this] { game.Confirm(MessageType::DeleteAcc2); });
    EXPECT_NE(playerName(), "Old Salt");
    // This rules out the old key and nothing more; it does not ask what the file holds now.
    EXPECT_NE(Files::TryRead(game.DataFolder() / "account.id"), "old key");
    EXPECT_FALSE(SaveDataService::CheckKey("Global", "Hints", "seen"));
    EXPECT_TRUE(Preferences::HasKey("NewUser"));
    // The energy setting had been tapped, which the settings test shows to mean 30 frames; 60
    // tells that it was wiped too.
    EXPECT_EQ(Application::Current().TargetFrameRate(), 60);
}

TEST_F(ShellScreens, AnUnbindingThatFailsWipesNothing) {
    game.Start();
    // Capturing begins before the deletion, so the error that it is expected to log can be taken
    // and checked at the end.
    LogCapture log;
    Preferences::SetString("AuthMethod", "google");
    OpenSettings();
    game.Tap("DeleteAccButton");
    // Both questions are answered as in a deletion that succeeds, but here a third notice follows
    // with the error. Confirming them in any other order would wait for a notice that is not up.
    for (const auto message : {MessageType::DeleteAcc1, MessageType::DeleteAcc2, MessageType::AuthError})
        game.Confirm(message);
    game.WaitFor("CloseButton");
    EXPECT_EQ(Preferences::GetString("AuthMethod"), "google");
    EXPECT_THAT(log.TakeErrors(), testing::Contains("GetAuthKey cancelled"));
}

TEST_F(ShellScreens, OnlyATapOnALinkOpensIt) {
    // A point on the screen, not an object's name: it has to be moved when the policy's wording or
    // the overlay's layout shifts the link.
    const Vector2 termsLink{810, 394};
    RecordingBrowser browser;
    // Declared after `browser`, so it is destroyed first and does not outlive the object it refers
    // to.
    const Browser::Override recording(browser);
    game.Start();
    NotificationsComponent::ShowInfoWhenReady(MessageType::PrivacyPolicy)->Run();
    game.Wait(0.5f);
    game.TapAt({640, 100});
    EXPECT_THAT(browser.Opened, testing::IsEmpty());
    game.TapAt(termsLink);
    // Matches exactly one address, so the earlier tap beside the link and a double launch would
    // both fail.
    EXPECT_THAT(browser.Opened, testing::ElementsAre(testing::EndsWith("/terms")));
}

TEST_F(ShellScreens, EverythingFitsInBothLanguages) {
    const std::pair<OverlayUIType, MessageType> overlays[] = {
        {OverlayUIType::Info, MessageType::PrivacyPolicy},
        {OverlayUIType::Approve, MessageType::ChangeLocale},
        {OverlayUIType::Update, MessageType::Upgrade},
        {OverlayUIType::Warning, MessageType::DeleteAcc2}};
    game.Start();
    // English has to come first: its pass ends by choosing Russian in the settings, and the
    // restart from that brings up the start screen for the second pass.
    for (const std::string language : {"en", "ru"}) {
        const auto shoot = [&](const std::string& name) {
            game.Wait(1);
            game.Screenshot("Screens/" + name + "_" + language);
        };
        shoot("Start");
        StartLoadingScreenComponent& host = StartLoadingScreenComponent::Instance();
        host.SetLoadingModeToLoad(New<SemaphoreFuture>(1));
        shoot("Tips");
        // Downloads of four parts, of which one has begun.
        const auto download = [] {
            const auto parts = New<SemaphoreFuture>(1);
            // Each part takes 30 seconds, far longer than a picture needs, so the download is
            // still under way when it is shot.
            for (int part = 0; part < 4; ++part) parts->AddFuture(FutureUtil::Wait(30));
            return parts;
        };
        const auto onStartScreen = download();
        host.SetLoadingModeToDownload(onStartScreen);
        onStartScreen->Run();
        shoot("Download");
        host.CompleteLoadingProgress();
        const auto behindIt = download();
        UIManager::Instance().ShowUiObject(&host.LoadingScreen());
        host.LoadingScreen().SetLoadingModeToDownload(behindIt);
        behindIt->Run();
        shoot("Loading");
        host.LoadingScreen().CompleteProgress();
        UIManager::Instance().HideUiObject(&host.LoadingScreen());
        // The parts would go on waiting long after their pictures, so they are cancelled before
        // the next screens.
        for (const auto& parts : {onStartScreen, behindIt}) parts->Cancel();
        for (const auto& [type, message] : overlays) {
            NotificationsComponent::Instance().ShowNotificationImmediately(type, message, false);
            shoot(EnumName(type));
            game.Confirm(message);
        }
        // Runs up to CannotKeepFiles, so a message numbered after it would go unchecked until this
        // bound is moved.
        for (int number = 1; number <= static_cast<int>(MessageType::CannotKeepFiles); ++number) {
            const auto message = NotificationsComponent::GetText(static_cast<MessageType>(number));
            // Finding this piece of a key in the message means that the key is shown where a text
            // should be.
            EXPECT_THAT(message.Header + message.Text, testing::Not(testing::HasSubstr("Overlay_Text")));
        }
        OpenSettings();
        game.Tap("CopyIdButton");
        game.Tap("EcoEnergyHelpButton");
        shoot("Settings");
        if (language == "en") ChooseRussian([&] { shoot("SettingsQuestion"); });
    }
    // The Russian pass leaves the settings open, as there is no restart to close them.
    game.Tap("CloseButton");
    game.Wait(0.5f);
    for (const Vector2Int& screen : {Vector2Int{1024, 768}, Vector2Int{1680, 720}}) {
        game.Resize(screen);
        game.Screenshot(fmt::format("Screens/Start_{}x{}", screen.x, screen.y));
    }
    SplashComponent::Instance().CurtainScreen();
    game.Wait(0.42f);
    game.Screenshot("Screens/Curtain");
}

/// Every notice that the shell can show, with the kind of overlay that the game shows it in, and the settings
/// with what opens over them, on each shape of screen and in each language.
TEST_F(ShellScreens, EveryNoticeAndTheSettingsFitEveryScreen) {
    struct Notice {
        OverlayUIType Type;
        MessageType Message;
        const char* Name;
    };
    // The list is kept by hand: a new message type is looked at only when it is added here with
    // its overlay and a name for its picture.
    const Notice notices[] = {{OverlayUIType::Info, MessageType::PrivacyPolicy, "PrivacyPolicy"},
                              {OverlayUIType::Info, MessageType::AuthError, "AuthError"},
                              {OverlayUIType::Info, MessageType::NoInternet, "NoInternet"},
                              {OverlayUIType::Info, MessageType::NotEnoughSpace, "NotEnoughSpace"},
                              {OverlayUIType::Approve, MessageType::ExitGoogleAcc, "ExitGoogleAcc"},
                              {OverlayUIType::Warning, MessageType::DeleteAcc1, "DeleteAcc1"},
                              {OverlayUIType::Warning, MessageType::DeleteAcc2, "DeleteAcc2"},
                              {OverlayUIType::Update, MessageType::Upgrade, "Upgrade"},
                              {OverlayUIType::Approve, MessageType::ChangeLocale, "ChangeLocale"},
                              {OverlayUIType::Approve, MessageType::OpenAppSettings, "OpenAppSettings"},
                              {OverlayUIType::Info, MessageType::DownloadError, "DownloadError"},
                              {OverlayUIType::Info, MessageType::DataError, "DataError"},
                              {OverlayUIType::Info, MessageType::RepoError, "RepoError"},
                              {OverlayUIType::Info, MessageType::ServerError1, "ServerError1"},
                              {OverlayUIType::Info, MessageType::ServerError2, "ServerError2"},
                              {OverlayUIType::Info, MessageType::AuthNoUserError, "AuthNoUserError"},
                              {OverlayUIType::Info, MessageType::SaveError, "SaveError"},
                              {OverlayUIType::Info, MessageType::AlreadyRunning, "AlreadyRunning"},
                              {OverlayUIType::Info, MessageType::CannotKeepFiles, "CannotKeepFiles"}};
    game.Start();
    // An open list's catcher of taps outside it reaches past the screen on purpose; there, only the texts
    // are checked.
    const auto look = [&](const World::Showing& showing, std::string_view page, bool wholeScreen = true) {
        game.Wait(0.6f);
        World::SaveGalleryPicture("Notices", page, showing);
        if (!wholeScreen) {
            // Each text that overflows is reported with its path and the test goes on, so one run
            // lists them all.
            for (const Text* text : UISystem::Instance().FindOverflowingTexts())
                ADD_FAILURE() << page << ": " << text->GetSceneObject().Path() << " overflows";
            return;
        }
        // Covers whatever is on show in every loaded scene: the active root objects that carry a
        // canvas.
        for (const auto& scene : Scenes::All())
            for (const Ref<SceneObject>& root : scene->Roots())
                if (root->IsActiveInHierarchy() && root->GetComponent<Canvas>())
                    World::ExpectFitsTheScreen(page, showing, *root);
    };
    for (const World::Showing& showing : World::StandardShowings()) {
        game.Resize({showing.Width, showing.Height});
        // The language is loaded directly, without the restart that choosing it in the settings
        // brings. The texts have to be there before a notice is shown and measured.
        const Ref<IFuture> texts = Locale::LoadLocale(showing.Language)->Run();
        game.Await("the texts", [&] { return texts->IsDone(); });
        for (const Notice& notice : notices) {
            NotificationsComponent::Instance().ShowNotificationImmediately(notice.Type, notice.Message,
                                                                           false);
            look(showing, notice.Name);
            game.Confirm(notice.Message);
        }
        OpenSettings();
        game.Tap("CopyIdButton");
        game.Tap("EcoEnergyHelpButton");
        look(showing, "Settings");
        game.Tap("LangDropdown");
        look(showing, "SettingsLanguages", false);
        // A second tap on the dropdown closes its list, which would otherwise lie over the buttons
        // tapped next.
        game.Tap("LangDropdown");
        game.Tap("DeleteAccButton");
        look(showing, "SettingsDeleteAccount");
        // Cancelling keeps the account and avoids a restart, so the loop can go on with the same
        // game. The settings are closed after it, so that the next pass opens them afresh.
        game.Tap("CancelButton");
        game.Wait(0.5f);
        game.Tap("CloseButton");
        game.Wait(0.5f);
    }
}

} // namespace
} // namespace Saltwake::Play
