#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/ImmediateGui.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIInteractableComponent.h"
#include "tests/Play/Support/GameDriver.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/StandInServer.h"

namespace Saltwake::Play {
namespace {

/// A new player in a developer's build, whose panel skips the tutorial's parts and starts the game anew.
class DeveloperPanel : public GameTest {
protected:
    void SetUp() override {
        game.Configure(JsonObject{{"Cheat", true}});
        game.AsNewPlayer();
    }

    std::string Here() {
        return std::string(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key());
    }
    Trigger& Quest(std::string_view key) {
        return game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)[key];
    }
    int Gold() {
        return game.GetPlayer()
            .GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"]
            .GetAmount();
    }

    /// Opens the panel where it is closed, and presses one of its buttons.
    void Press(std::string_view button) {
        if (!ImmediateGui::Instance().FindButton(button)) {
            game.WaitUntil("the panel",
                           [] { return ImmediateGui::Instance().FindButton("SHOW").has_value(); });
            game.TapAt(*ImmediateGui::Instance().FindButton("SHOW"));
            game.Step();
        }
        const std::optional<Vector2> at = ImmediateGui::Instance().FindButton(button);
        ASSERT_TRUE(at) << button << " is on the panel";
        game.TapAt(*at);
    }

    /// The lessons' lights that are lit on the HUD, by their names.
    static std::string LitLessons() {
        std::string lit;
        for (const UIInteractableComponent* element : Scenes::FindComponents<UIInteractableComponent>(true))
            if (element->UIElementName().ends_with("HighlightShow") &&
                element->GetSceneObject().IsActiveInHierarchy())
                lit += element->UIElementName() + " ";
        return lit;
    }

    /// What a player leaves besides the save: the music muted in the settings, and a lesson's mark.
    void LeaveSettingsAndMarks() {
        // The panel is put away, and the greeting of the heroes that a skip brought is closed.
        if (ImmediateGui::Instance().FindButton("Reset")) {
            game.TapAt(*ImmediateGui::Instance().FindButton("SHOW"));
            game.Step();
        }
        if (game.IsShown("OpenNewHeroOverlay/CloseButton")) {
            game.Tap("OpenNewHeroOverlay/CloseButton");
            game.WaitUntilGone("OpenNewHeroOverlay");
        }
        game.WaitFor("MainMenuButton");
        game.Tap("MainMenuButton");
        game.WaitFor("MainMenu/SettingsButton");
        game.Tap("MainMenu/SettingsButton");
        game.WaitFor("SettingsWindow/MusicButton");
        game.Tap("SettingsWindow/MusicButton");
        game.Wait(0.2f);
        game.Tap("SettingsWindow/CloseButton");
        game.WaitUntilGone("SettingsWindow");
        game.WaitFor("MainMenu/BackButton");
        game.Tap("MainMenu/BackButton");
        game.WaitUntilGone("MainMenu/BackButton");
        SaveDataService::CreateKey("Global", "Lessons", "seen");
        ASSERT_TRUE(Preferences::HasKey("MusicMute"));
    }

    /// A reset leaves nothing of the earlier player behind.
    static void ExpectNoSettingsOrMarks() {
        EXPECT_FALSE(Preferences::HasKey("MusicMute")) << "the settings are reset";
        EXPECT_FALSE(SaveDataService::CheckKey("Global", "Lessons", "seen")) << "the marks are wiped";
    }

    /// Presses a button that restarts the game, and waits for the start screen with the player loaded anew.
    void PressAndRestart(std::string_view button) {
        const Weak<IContext> before = GlobalState::Context();
        Press(button);
        game.Await("the restart", [&] { return GlobalState::Context().Get() != before.Get(); });
        game.WaitForStartScreen();
    }
};

TEST_F(DeveloperPanel, ItsSkipsLeadPastThePartsOfTheTutorialAndItsResetsStartTheGameAnew) {
    game.Start();
    game.Tap("BeginButton");
    game.WaitForSection(SectionName::Encounter);
    ASSERT_EQ(Here(), "tutorial") << "a new captain is on the shore";

    struct Skip {
        std::string_view Button;
        SectionName Section;
        std::string_view Point;
        std::string_view LastDone;
        std::string_view NowUnderWay;
    };
    const Skip skips[] = {
        {"Skip2Ship", SectionName::Ship, "ship", "tutorialStep7", "tutorialStep8"},
        {"Skip2Town", SectionName::Town, "1", "tutorialStep11", "tutorialStep12"},
        {"Skip2End", SectionName::Town, "1", "tutorialStep15", "Quamir_1"},
    };
    for (const Skip& skip : skips) {
        SCOPED_TRACE(skip.Button);
        Press(skip.Button);
        if (HasFatalFailure()) return;
        game.Wait(1);
        game.WaitForSection(skip.Section);
        EXPECT_EQ(Here(), skip.Point);
        EXPECT_TRUE(Quest(skip.LastDone).Completed());
        EXPECT_TRUE(Quest(skip.NowUnderWay).Activated() && !Quest(skip.NowUnderWay).Completed());
        game.Wait(0.5f);
        // The lessons of the steps skipped are over, and none of their lights is left on.
        EXPECT_EQ(LitLessons(), "");
        game.Screenshot(fmt::format("DeveloperPanel/{}", skip.Button));
    }

    // The built-in state of a developer: the tutorial behind, and plenty to spend.
    LeaveSettingsAndMarks();
    if (HasFatalFailure()) return;
    PressAndRestart("ResetCheat");
    ExpectNoSettingsOrMarks();
    game.Begin();
    EXPECT_EQ(Here(), "ship");
    EXPECT_EQ(Gold(), 20000);
    EXPECT_TRUE(Quest("tutorialStep15").Completed());

    LeaveSettingsAndMarks();
    if (HasFatalFailure()) return;
    PressAndRestart("Restart");
    EXPECT_TRUE(Preferences::HasKey("MusicMute")) << "a restart keeps the settings";
    game.Begin();
    EXPECT_EQ(Gold(), 20000) << "a restart keeps the player";

    // A new captain again, on the shore.
    PressAndRestart("Reset");
    ExpectNoSettingsOrMarks();
    game.Tap("BeginButton");
    game.WaitForSection(SectionName::Encounter);
    EXPECT_EQ(Here(), "tutorial");
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(Quest("tutorialStep1").Completed());
}

TEST_F(DeveloperPanel, ASkipIsNotOfferedAgainUntilThePlaceSkippedToIsUp) {
    game.Start();
    game.Tap("BeginButton");
    game.WaitForSection(SectionName::Encounter);
    Press("Skip2Town");
    if (HasFatalFailure()) return;
    // Behind the curtain, a second skip would drop the town that the first is bringing up.
    game.Step(3);
    const std::optional<Vector2> again = ImmediateGui::Instance().FindButton("Skip2Ship");
    EXPECT_FALSE(again) << "a skip is offered while the last is under way";
    if (again) game.TapAt(*again);
    game.WaitForSection(SectionName::Town);
    game.Wait(0.5f);
    EXPECT_EQ(Here(), "1");
    // Once the town is up, the skips are there again.
    Press("Skip2Ship");
    if (HasFatalFailure()) return;
    game.Wait(1);
    game.WaitForSection(SectionName::Ship);
    EXPECT_EQ(Here(), "ship");
}

TEST_F(DeveloperPanel, ASkipFromTheStartScreenTakesTheStartScreenAway) {
    game.Start();
    Press("Skip2Town");
    if (HasFatalFailure()) return;
    game.WaitForSection(SectionName::Town);
    game.Wait(0.5f);
    EXPECT_EQ(Here(), "1");
    EXPECT_FALSE(game.IsShown("BeginButton")) << "nothing of the start screen stands over the town";
    EXPECT_FALSE(StartLoadingScreenComponent::Instance().IsStartScreenShown());
}

/// A developer's build that plays against the stand-in server, which answers a reset with "ok" and not
/// "reset".
class DeveloperPanelOnline : public DeveloperPanel {
protected:
    void SetUp() override {
        server.SetPlayer(GameDriver::Aboard("{}").ToText());
        game.Configure({{"Cheat", true}, {"Server", server.Url(StandInServer::Game)}});
    }

    StandInServer server;
};

TEST_F(DeveloperPanelOnline, AResetThatIsNotDoneSaysSoAndGivesTheButtonsBack) {
    game.Start();
    game.Begin();
    const Weak<IContext> before = GlobalState::Context();
    const std::string failed = Locale::GetString("DeveloperPanel_ResetFailed");
    Press("Reset");
    if (HasFatalFailure()) return;
    game.WaitUntil("the refusal", [&] { return ImmediateGui::Instance().ShowsText(failed); });
    EXPECT_EQ(GlobalState::Context().Get(), before.Get()) << "the game is not restarted";
    EXPECT_TRUE(ImmediateGui::Instance().FindButton("Reset")) << "a reset can be asked for again";
    game.Screenshot("DeveloperPanel/ResetFailed");

    const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
    game.Await("the Russian texts", [&] { return russian->IsDone(); });
    game.Step(2);
    EXPECT_TRUE(ImmediateGui::Instance().ShowsText(Locale::GetString("DeveloperPanel_ResetFailed")));
    game.Screenshot("DeveloperPanel/ResetFailedRu");

    // Asked for again, the reset goes to the server once more.
    const auto resets = [&] {
        return std::ranges::count_if(server.Requests(StandInServer::Game), [](const HttpRequest& request) {
            return request.Body.find("resetPlayer") != std::string::npos;
        });
    };
    const auto asked = resets();
    EXPECT_EQ(asked, 1);
    Press("Reset");
    game.Step(2);
    game.WaitUntil("the second reset", [&] { return resets() == asked + 1; });
}

} // namespace
} // namespace Saltwake::Play
