#include "Engine/UI/ImmediateGui.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Common/GlobalState.h"
#include "tests/Play/Support/GameTest.h"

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
        game.Screenshot(fmt::format("DeveloperPanel/{}", skip.Button));
    }

    // The built-in state of a developer: the tutorial behind, and plenty to spend.
    PressAndRestart("ResetCheat");
    game.Begin();
    EXPECT_EQ(Here(), "ship");
    EXPECT_EQ(Gold(), 20000);
    EXPECT_TRUE(Quest("tutorialStep15").Completed());

    PressAndRestart("Restart");
    game.Begin();
    EXPECT_EQ(Gold(), 20000) << "a restart keeps the player";

    // A new captain again, on the shore.
    PressAndRestart("Reset");
    game.Tap("BeginButton");
    game.WaitForSection(SectionName::Encounter);
    EXPECT_EQ(Here(), "tutorial");
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(Quest("tutorialStep1").Completed());
}

} // namespace
} // namespace Saltwake::Play
