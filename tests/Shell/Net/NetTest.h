#pragma once

#include "Model/Game.Models/Player.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "tests/Shell/Support/ShellTest.h"
#include "tests/Shell/Support/StandInServer.h"
#include "tests/Support/LogCapture.h"

namespace Saltwake::Game {

/// A shell whose configuration points at a stand-in server.
class NetTest : public ShellTest {
protected:
    NetTest() { Configure(/*packMessage=*/false); }

    void Configure(bool packMessage);
    /// Makes a new player over the shipped data the game's context.
    Player& LoadPlayer(std::string_view dataPatch = "{}", std::string_view statePatch = "{}");
    /// Registers the services as the player's load does.
    void Register(std::initializer_list<Ref<Object>> services);

    /// Frames are virtual and the network is not, so this waits by the real clock.
    void WaitUntil(FunctionRef<bool()> condition);
    void WaitFor(const Ref<IFuture>& future);

    StandInServer server;
    LogCapture log;
};

} // namespace Saltwake::Game
