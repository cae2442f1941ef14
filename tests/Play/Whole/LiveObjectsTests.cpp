#include <random>

#include "tests/Play/Whole/WholeGame.h"

namespace Saltwake::Play {
namespace {

using testing::IsEmpty;

using LiveObjects = GameTest;

/// What the game keeps once it has seen each place (caches, pools, loaded assets) it may keep; what a
/// switch or a restart leaves behind on top of that is a leak.
TEST_F(LiveObjects, DoNotGrowOverFiftySwitchesAndTwentyRestartsOnceEverySectionWasVisited) {
    game.Start();
    game.Begin();
    for (const Place& place : EveryPlace) GoTo(game, place.MapPoint);
    // Counted at the start screen, where no play section holds things that it draws at random (the ship's
    // decorative islands, say).
    game.Restart();
    game.Wait(2);
    const std::map<std::string, int> before = Play::LiveObjects();

    std::mt19937 random(22);
    int switches = 0;
    for (int restart = 0; restart < 20; ++restart) {
        game.Begin();
        // Fifty switches or more, spread over the twenty restarts.
        const int until = restart == 19 ? 50 : (restart + 1) * 5 / 2;
        while (switches < until) {
            switches += GoTo(game, EveryPlace[random() % EveryPlace.size()].MapPoint);
            game.Wait(0.5f);
        }
        // The player's models are made as they are asked for, so the game ends where it was counted.
        if (restart == 19) switches += GoTo(game, EveryPlace.back().MapPoint);
        game.Restart();
    }
    game.Wait(2);
    EXPECT_GE(switches, 50);
    EXPECT_THAT(Growth(before, Play::LiveObjects()), IsEmpty());
}

} // namespace
} // namespace Saltwake::Play
