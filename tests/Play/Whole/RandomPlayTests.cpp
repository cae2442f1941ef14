#include "Engine/Scene/Time.h"
#include "Engine/UI/UISystem.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "World/Game.World/UI/Character/ComicsWindowUI.h"
#include "tests/Play/Whole/RandomPlay.h"

namespace Saltwake::Play {
namespace {

/// A comic holds the game's loops, and so the hero and the voyages, still until its close button is held: the
/// random player reads it a while and then closes it, and plays on.
using RandomPlayer = GameTest;

TEST_F(RandomPlayer, ClosesAComicAndPlaysOn) {
    const LogCapture log;
    game.Start();
    game.Begin();
    game.WaitFor("MainMenuButton");
    game.Tap("MainMenuButton");
    game.WaitFor("MainMenu/ArchiveButton");
    game.Tap("MainMenu/ArchiveButton");
    game.WaitFor("ComicsWindow");
    game.Wait(0.5f);
    const auto cards = Scenes::FindComponents<World::ComicsCardUIView>();
    ASSERT_FALSE(cards.empty());
    const UISystem::TapPoint card =
        UISystem::Instance().FindTapPoint(*cards.front()->GetSceneObject().Find("Button"));
    ASSERT_TRUE(card.Point) << card.Problem;
    game.TapAt(*card.Point, 1.8f);
    const auto comic = [] { return Scenes::FindComponent<SequenceMainComponent>() != nullptr; };
    game.WaitUntil("the comic", comic);

    RandomPlay play(game, 131, /*sectionStay=*/4);
    const float opened = Time::Now();
    while (comic() && Time::Now() < opened + 20) play.Act();
    EXPECT_FALSE(comic()) << play.LastActions();
    const float closed = Time::Now();
    while (play.Counts().Voyages == 0 && Time::Now() < closed + 30) play.Act();
    EXPECT_GT(play.Counts().Voyages, 0) << play.LastActions();
}

/// In an encounter it clears the rooms and goes on through their doors until it is out by the exit, and the
/// victory window comes up.
TEST_F(RandomPlayer, WinsAnEncounterRoomByRoom) {
    LogCapture log;
    game.Start();
    game.Begin();
    GoTo(game, "tutorial");
    RandomPlay play(game, 5, /*sectionStay=*/1000);
    const float from = Time::Now();
    while (!play.Counts().Windows.contains("VictoryWindowUI") && Time::Now() < from + 240) {
        play.Act();
        for (const std::string& error : log.TakeErrors())
            if (!IsAStatedRefusal(error)) ADD_FAILURE() << error;
    }
    EXPECT_TRUE(play.Counts().Windows.contains("VictoryWindowUI"))
        << play.Counts().Doors << " doors gone through, " << play.Counts().Exits << " exits reached\n"
        << play.LastActions();
}

} // namespace
} // namespace Saltwake::Play
