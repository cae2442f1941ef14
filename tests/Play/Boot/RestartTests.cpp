/*
 * Restarts the game from the start screen, in play, in the middle of a section switch and several
 * times over. The tests check which sections are dropped and in what order, what outlives the
 * restart, and that the game can begin again. The two leak tests take their baseline after a first
 * restart, so whatever that one creates and keeps is not counted.
 */
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "tests/Play/Boot/BootTest.h"

namespace Saltwake::Play {
namespace {

using testing::ElementsAre;

using Restarting = BootTest;

struct Ticker final : LoopBehaviour {
    Ticker() { LoopOn(Loops::Update, {this, &Ticker::Tick}); }
    void Tick() { ++Ticks; }

    int Ticks = 0;
};

TEST_F(Restarting, DropsThePlaySectionThenTheWorldAndKeepsTheProgress) {
    game.Start();
    game.Begin();
    const auto ticker = New<Ticker>();
    Rename("Maren");
    Locale::SaveLocale("ru");
    game.Restart();

    EXPECT_THAT(Dropped(), ElementsAre(SectionName::Ship, SectionName::World));
    EXPECT_EQ(PlayerName(), "Maren");
    EXPECT_EQ(Locale::GetCurrentLocale(), "ru");
    // Read after the restart and compared after the next `Begin`, so a loop subscription that
    // outlived the restart would show as a higher count.
    const int ticks = ticker->Ticks;
    game.Begin();
    EXPECT_EQ(ticker->Ticks, ticks);
}

TEST_F(Restarting, ASecondCallMeanwhileIsIgnored) {
    game.Start();
    GEvent::Call(GlobalEvents::Restart);
    game.Step();
    game.Restart();
    game.Wait(3);
    // Restart was asked for twice, yet one section is listed. No `Begin` came before, so there was
    // no play section to drop.
    EXPECT_THAT(Dropped(), ElementsAre(SectionName::World));
    game.Begin();
}

TEST_F(Restarting, AtAnyMomentOfASwitchItEndsOnTheStartScreen) {
    game.Start();
    // From the tap, through the curtain's closing and the switch, into its opening.
    for (const int frames : {0, 20, 30, 32, 34, 36, 38, 40, 42, 60}) {
        SCOPED_TRACE(frames);
        game.Tap("BeginButton");
        game.Step(frames);
        game.Restart();
        game.WaitForSection(SectionName::Start);
        EXPECT_EQ(ActiveSections::Sections().size(), 2u);
    }
    game.Begin();
    // No frame is stepped between the switch and the restart, so the restart meets a switch that
    // was only just requested.
    TransitionManager::Switch(SectionName::Town);
    game.Restart();
    EXPECT_EQ(ActiveSections::Sections().size(), 2u);
}

TEST_F(Restarting, FiveLeaveNoMoreObjectsThanOne) {
    const auto playAndRestart = [this] {
        game.Begin();
        game.Restart();
        game.Wait(2);
    };
    game.Start();
    playAndRestart();
    const LeakCheck sinceTheFirst;
    for (int restart = 1; restart < 5; ++restart) playAndRestart();
}

using ShippedGame = GameTest;

TEST_F(ShippedGame, FiveRestartsLeaveNoMoreObjectsThanOne) {
    game.Start();
    game.Restart();
    game.Wait(2);
    const LeakCheck sinceTheFirst;
    for (int restart = 1; restart < 5; ++restart) game.Restart();
    // Lets the last restart settle before `sinceTheFirst` goes out of scope.
    game.Wait(2);
}

} // namespace
} // namespace Saltwake::Play
