#pragma once

#include "Engine/Platform/HttpListener.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Answers any HTTP request from this machine with the player's state as JSON, or with the status 503 while
/// there is no player. The state is read on the main thread, in the next pass of Loops::Timer.
class ConsoleHttpServer {
public:
    /// Throws PlatformError when the port is taken.
    explicit ConsoleHttpServer(int port);

    int Port() const { return _listener.Port(); }
    void Dispose() { _listener.Close(); }

private:
    HttpListener _listener;
};

} // namespace Saltwake::Game
