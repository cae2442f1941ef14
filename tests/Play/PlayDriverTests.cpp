/*
 * Tests the play driver on a game of one button, whose scenes are written inline as JSON. The
 * fixture launches that game, and the tests tap, wait, press keys and take pictures through the
 * driver, checking what happens as well as the words it refuses with. The stored `Rings` count
 * shows whether a tap got through, and it outlives a quit, while the notice's timer belongs to the
 * component. The tests of texts launch a second scene with a single sign and expect the picture
 * itself to fail.
 */
#include "Engine/Input/Input.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Button.h"
#include "tests/Play/Support/PlayDriver.h"
#include "tests/Support/Expect.h"

#include <fmt/format.h>
#include <gtest/gtest-spi.h>

namespace Saltwake::Play {
namespace {

/// A game of one button, which counts its taps and has a notice slide over it two seconds later. Either
/// choice of the notice, or Escape, puts it away.
struct Bell : Component {
    Weak<Button> Ring;
    Weak<SceneObject> Notice;
    std::optional<float> NoticeTime;

    void Describe(Fields& fields) override {
        fields.Required("Ring", Ring);
        fields.Required("Notice", Notice);
    }

    void OnCreate() override {
        Ring->Clicked.Add([this] {
            Preferences::SetInt("Rings", Preferences::GetInt("Rings", 0) + 1);
            NoticeTime = Time::Now() + 2;
        });
        // The notice is still inactive here, so the search has to reach inactive objects, or
        // neither choice would put it away.
        for (Button* choice : Notice->GetComponentsInChildren<Button>(true))
            choice->Clicked.Add([this] { PutAway(); });
    }

    void PutAway() {
        // Hiding alone would not last: with the time still set and already past, the next update
        // would show the notice again.
        Notice->SetActive(false);
        NoticeTime.reset();
    }

    void OnUpdate() override {
        if (NoticeTime && Time::Now() >= *NoticeTime) Notice->SetActive(true);
        // Checked after the timer, so an Escape in the very frame in which the notice falls due
        // still leaves it hidden.
        if (Input::WasKeyPressed(InputControl("Keyboard/Escape"))) PutAway();
    }
};

class Driver : public testing::Test {
protected:
    Driver() {
        RegisterComponent<Bell>("Bell");
        // Two objects are named `Choice`, one of them under `More`, so that the bare name is
        // ambiguous while `Screen/More/Choice` is not.
        game.Folder().Write("content/Scenes/Bell.scene.json", R"({"+Screen": {"Canvas": {}, "Bell": {},
            "+Ring": {"Rect": "top-right 200x56 inset 16", "Button": {}},
            "+Notice": {"active": false, "Image": {"Style": "Solid", "Color": "#ff0000"},
                "+Choice": {"Rect": "left 200x56", "Button": {}},
                "+More": {"Rect": "right 200x56", "+Choice": {"Button": {}}}}}})");
        game.LaunchScene("Bell", {640, 360});
    }

    /// Launches a scene of one sign on the screen, made as `sign` says.
    void ShowSign(std::string_view sign) {
        game.Folder().Write("content/Scenes/Sign.scene.json",
                            fmt::format(R"({{"+Screen": {{"Canvas": {{}}, "+Sign": {}}}}})", sign));
        game.LaunchScene("Sign");
    }

    // Declared before the game, so it is destroyed after it, once the game has let go of its
    // objects.
    LeakCheck leakCheck;
    PlayDriver game;
};

TEST_F(Driver, TapsWaitsAndTakesPictures) {
    game.Tap("Ring");
    EXPECT_EQ(Preferences::GetInt("Rings", 0), 1);
    game.WaitFor("Screen/More/Choice");
    EXPECT_NEAR(Time::Now(), 2, 0.1);

    game.Resize({800, 600});
    const Bitmap picture = game.Screenshot("Driver/Notice");
    EXPECT_EQ(picture.Width(), 800);
    // Row 590 lies beyond the 360 rows of the first screen, so red there shows that the notice has
    // grown with the resize.
    EXPECT_EQ(picture.At(400, 590), (Pixel{255, 0, 0, 255}));

    game.PressKey("Escape");
    game.WaitUntilGone("Notice", 0);
    game.Tap("Ring");
    EXPECT_EQ(Preferences::GetInt("Rings", 0), 2);
}

TEST_F(Driver, RefusesWhatAPlayerCouldNotDo) {
    EXPECT_FAILS_WITH(game.Tap("Rung"), "nothing is named \"Rung\"");
    EXPECT_FAILS_WITH(game.Tap("Notice"), "is inactive");
    // Nothing has tapped the ring yet, so no notice is due and the wait has to run out.
    EXPECT_FAILS_WITH(game.WaitFor("Notice", 1), "Waited 1 s");
    game.Tap("Ring");
    game.WaitFor("Notice");
    EXPECT_FAILS_WITH(game.Tap("Ring"), "is covered by \"Screen/Notice\"");
    EXPECT_FAILS_WITH(game.Tap("Choice"), "could be meant");
    EXPECT_EQ(Preferences::GetInt("Rings", 0), 1);
}

TEST_F(Driver, ALoggedErrorEndsTheTest) {
    game.Find("Ring").GetComponent<Button>()->Clicked.Add([] { throw Error("cracked"); });
    std::string reason;
    // Catches the driver's exception itself, so that the macro around it sees just the reported
    // failure and the reason can be checked afterwards.
    const auto tap = [&] {
        try {
            game.Tap("Ring");
        } catch (const PlayError& error) {
            reason = error.what();
        }
    };
    EXPECT_NONFATAL_FAILURE(tap(), "cracked");
    EXPECT_THAT(reason, testing::HasSubstr("An error was logged"));
}

TEST_F(Driver, APictureWithATextThatDoesNotFitFails) {
    ShowSign(R"({"Rect": "24x24", "Text": {"Key": "Harbour_Master_Office", "MinSize": 0}})");
    EXPECT_NONFATAL_FAILURE(game.Screenshot("Driver/Cramped"), "Screen/Sign does not fit");
}

TEST_F(Driver, APictureWithATextTooSmallToReadFails) {
    ShowSign(R"({"Rect": "400x40", "Text": {"Key": "Harbour_Master_Office", "Size": 14}})");
    EXPECT_NONFATAL_FAILURE(game.Screenshot("Driver/Small"), "Screen/Sign is drawn at 14 px");
}

TEST_F(Driver, APictureWithAKeyThatTheTextsLackFails) {
    // What the locale writes in place of a missing text.
    ShowSign(R"({"Rect": "400x40", "Text": {"Value": "Key Harbour_Master_Office undefined", "Size": 18}})");
    EXPECT_NONFATAL_FAILURE(game.Screenshot("Driver/Unwritten"), "Screen/Sign reads");
}

TEST_F(Driver, ASecondLaunchFindsTheFilesAndTheTimeOfTheFirst) {
    game.Tap("Ring");
    const int64_t leftAt = Clock::UtcNowMs();
    game.Quit();
    game.SkipAhead(std::chrono::hours(1));
    game.LaunchScene("Bell");
    EXPECT_EQ(Preferences::GetInt("Rings", 0), 1);
    // One hour is 3,600,000 ms: the clock goes on from where the first launch left it, plus the
    // skip.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNowMs() - leftAt), 3'600'000, 100);
}

} // namespace
} // namespace Saltwake::Play
