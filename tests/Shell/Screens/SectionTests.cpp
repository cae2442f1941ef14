/*
 * Tests when sections start, how a switch passes from one to the next, and how the curtain and the
 * boot splash time their slides. The fixture writes tiny scenes that hold one TestSection. Its
 * curtain handlers and the actions made by Note append to the same Events list, so a single
 * comparison covers the order across both. Time moves on by steps, or by awaiting a slide.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/ShaderProgram.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/UIRect.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Common/Splash/SplashScreenComponent.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "tests/Shell/Screens/ScreensTest.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Game {
namespace {

using testing::ElementsAre;
using enum SectionName;

class Sections : public ScreensTest {
protected:
    Sections() {
        RegisterComponent<TestSection>("TestSection");
        Scenes::CreateEmpty("Main");
        Curtain.CurtainStarted.Add([this] { Events.push_back("closing"); });
        Curtain.Curtained.Add([this] { Events.push_back("closed"); });
        Curtain.RevealStarted.Add([this] { Events.push_back("opening"); });
        Curtain.Revealed.Add([this] { Events.push_back("open"); });
    }
    // The handlers added in the constructor hold the address of this fixture, while the curtain is
    // a shared instance.
    ~Sections() override { Curtain.OnDestroy(); }

    /// Under an address of its own, so that the shipped scene of that name is left alone.
    TestSection& Open(SectionName name) {
        // The file has to exist before the load: Ship is written as Bare/Ship.scene.json and
        // loaded as Bare/Ship.
        WriteScene("Bare/", name);
        return *Scenes::Load("Bare/" + EnumName(name))->FindComponent<TestSection>();
    }

    // Open uses its own folder, while the switching tests write to Scenes/, from where a switch
    // then loads Town.
    void WriteScene(const std::string& folder, SectionName name) {
        Write(folder + EnumName(name) + ".scene.json",
              R"({"+Section": {"TestSection": ")" + EnumName(name) + "\"}}");
    }

    // Looks for the ship when the action runs, not when it is made, so the entry tells whether
    // Ship was still registered at that moment. The text is captured by value because the action
    // outlives this call.
    Action Note(std::string what) {
        return [this, what] {
            Events.push_back(what + (ActiveSections::FindSection(Ship) ? " aboard" : " ashore"));
        };
    }

    // 0 while the curtain covers the screen, -2500 once it has opened fully.
    float CurtainX() { return UIRect::Of(Curtain.GetSceneObject()).AnchoredPosition().x; }

    SplashComponent& Curtain = SplashComponent::Instance();
    std::vector<std::string> Events;
};

TEST_F(Sections, OneStartsOnlyWhenTheApplicationIsReady) {
    GlobalState::SetInitialized(false);
    TestSection& ship = Open(Ship);
    Step(5);
    EXPECT_FALSE(ship.HasStarted);
    EXPECT_FALSE(ActiveSections::AreAllInitialized());
    EXPECT_THROW(ActiveSections::GetSection(Ship), KeyNotFoundError);

    GlobalState::SetInitialized(true);
    Step();
    // Started is not yet initialized: the section has to report that itself, and AreAllInitialized
    // waits for it.
    EXPECT_TRUE(ship.HasStarted);
    EXPECT_FALSE(ActiveSections::AreAllInitialized());
    ship.SetInitialized(true);
    EXPECT_TRUE(ActiveSections::AreAllInitialized());
    // The start has already registered Ship, so the name is refused even for the same object.
    EXPECT_THROW(ActiveSections::AddSection(Ship, ship), ArgumentError);
}

TEST_F(Sections, ASwitchRunsItsStepsInOrderAndItsActionsOnce) {
    WriteScene("Scenes/", Town);
    // Kept as a Ref because the ship is still questioned after Town has replaced its scene.
    const Ref ship = &Open(Ship);
    Step();
    ship->SetInitialized(true);
    TransitionManager::SetCurrentActive(Ship);
    TransitionManager::Switch(Town, Note("exit"), Note("enter"));
    // De-initializing is a passing state, over again by the checks below, so it has to be caught
    // on the way.
    StepUntil([&] { return ship->DeInitializing(); });
    StepUntil([] { return ActiveSections::FindSection(Town); });
    EXPECT_THAT(Events, ElementsAre("closing", "closed", "exit aboard", "enter ashore"));
    EXPECT_FALSE(ship->Initialized() || ship->DeInitializing());
    EXPECT_EQ(Scenes::Active().Name(), "Town");

    // The curtain is still closed, and the same section is loaded anew.
    const Ref town = ActiveSections::FindSection(Town);
    TransitionManager::SetCurrentActive(Town);
    TransitionManager::Switch(Town);
    StepSeconds(0.2f);
    EXPECT_NE(&ActiveSections::GetSection(Town), &*town);
    // Still four entries: a curtain that is already closed does not announce another closing.
    EXPECT_EQ(Events.size(), 4);
}

TEST_F(Sections, LeavingTheStartDoesNotTouchTheCurtain) {
    WriteScene("Scenes/", Town);
    Open(SectionName::Start);
    Step();
    TransitionManager::Switch(SectionsUtils::MapPointType2SectionName(MapPointType::Town));
    StepUntil([] { return ActiveSections::FindSection(Town); });
    EXPECT_FALSE(ActiveSections::FindSection(SectionName::Start));
    EXPECT_THAT(Events, ElementsAre());
    EXPECT_THROW(SectionsUtils::MapPointType2SectionName(MapPointType::Warp), OutOfRangeError);
}

TEST_F(Sections, TheCurtainOpensAfterItsDelayAndSwitchesItselfOff) {
    // Before any closing the call is done at once, whatever its delay, yet it still announces an
    // opening. That is the first entry of the list below, with no "open" after it.
    EXPECT_TRUE(Curtain.RevealScreen(1, true)->IsDone());
    Await(Curtain.CurtainScreen());
    const auto opening = Curtain.RevealScreen(0.5f, true);
    // 0.4 of the 0.5 seconds of delay: the curtain must not have moved yet.
    StepSeconds(0.4f);
    EXPECT_EQ(CurtainX(), 0);
    EXPECT_TRUE(Curtain.IsCurtained());
    Await(opening);
    EXPECT_EQ(CurtainX(), -2500);
    EXPECT_TRUE(Curtain.IsRevealed() && Curtain.CanvasDisabled());
    EXPECT_THAT(Events, ElementsAre("opening", "closing", "closed", "opening", "open"));
}

TEST_F(Sections, ANewSlideInterruptsTheLast) {
    Curtain.CurtainScreen();
    Step(3);
    Curtain.RevealScreen(0, true);
    Step(3);
    Await(Curtain.CurtainScreen());
    EXPECT_FALSE(Curtain.CanvasDisabled());
    // The first closing never gets to "closed", because the opening takes over after three steps.
    EXPECT_THAT(Events, ElementsAre("closing", "opening", "open", "closing", "closed"));
}

class CurtainOnScreen : public ScreensTest {
protected:
    CurtainOnScreen() : ScreensTest(DisplayMode::Offscreen) {}
};

TEST_F(CurtainOnScreen, BuildsProgramsAheadOnlyForAnOpeningThatGoesOn) {
    Write("Shaders/Ahead.glsl",
          "#property _Gain float 1\n#rest _Gain\n#pass alpha\nvec4 Shade() { return vColor; }");
    const Ref<Shader> shader = Assets::Load<Shader>("Shaders/Ahead");
    // Whether the program that a material draws with while its property rests has been asked for.
    const auto isBuiltAhead = [&] { return shader->Program(0, false, 0b10).Name() != 0; };
    SplashComponent& curtain = SplashComponent::Instance();
    Await(curtain.CurtainScreen());
    curtain.RevealScreen(0.5f, true);
    StepSeconds(0.2f);
    // Closed again before the wait is over, as when a load is cut short: what is loaded behind it next may
    // draw with other programs, and it has its own opening.
    Await(curtain.CurtainScreen());
    // Only 0.3 seconds of the first delay were left, so a wait that had survived the closing would
    // have built the program by now.
    StepSeconds(0.5f);
    EXPECT_FALSE(isBuiltAhead());

    Await(curtain.RevealScreen(0.5f, true));
    EXPECT_TRUE(isBuiltAhead());
}

TEST_F(Sections, TheBootSplashFadesInFullyBeforeItFadesOut) {
    SplashScreenComponent& splash = SplashScreenComponent::Instance();
    const SpriteRenderer& picture = *splash.GetSceneObject().GetComponent<SpriteRenderer>();
    splash.Hide();
    // Hide was asked for at the very start, yet alpha first climbs by 0.25 each half second and
    // reaches 1 after two seconds. Then it falls twice as fast, to 0.5 at 2.5 seconds.
    for (const float alpha : {0.25f, 0.5f, 0.75f, 1.f, 0.5f}) {
        StepSeconds(0.5f);
        EXPECT_NEAR(picture.GetColor().a, alpha, 0.05f);
    }
    EXPECT_FALSE(splash.IsCompleted());
    StepSeconds(0.6f);
    EXPECT_TRUE(splash.IsCompleted());
}

} // namespace
} // namespace Saltwake::Game
