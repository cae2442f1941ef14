#pragma once

#include "tests/Play/Support/GameDriver.h"
#include "tests/Support/Expect.h"
#include "tests/Support/LogCapture.h"

namespace Saltwake::Play {

/// Gives each test a game to launch, and fails the test if any object outlives that game.
class GameTest : public testing::Test {
    LeakCheck _leakCheck;

protected:
    /// Whether a living enemy stands within a sword's reach of the hero in the level that is open.
    static bool EnemyAhead();
    /// Holds the key, jumping wherever the hero stops, until `done` or for at most `seconds` of walking. With
    /// `fighting`, it stops to swing at each enemy ahead, and waits for the loot to fly to the party.
    void WalkUntil(std::string_view key, FunctionRef<bool()> done, float seconds, bool fighting = false);

    GameDriver game;
};

} // namespace Saltwake::Play
