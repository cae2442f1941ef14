#pragma once

#include "tests/Play/Support/GameTest.h"

namespace Saltwake::Play {

/// For the game's own account of starting, switching and restarting, whatever the sections have in them: the
/// world and the play sections are replaced by ones that only come and go.
class BootTest : public GameTest {
protected:
    BootTest();

    /// The sections that were dropped, in order.
    static std::vector<SectionName>& Dropped();

    std::string PlayerName();
    /// By a command, which a server gets to hear of.
    void Rename(const std::string& name);

    /// Runs frames until the game ends by itself, and expects that to be a failure.
    void ExpectFailure();
};

} // namespace Saltwake::Play
