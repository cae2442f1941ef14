#pragma once

#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Shell/Game/Library.h"
#include "Shell/Game/Services/Console/ConsoleHttpServer.h"

namespace Saltwake::Game {

/// Keeps the state console open from the start-up until the application quits. When the port is taken, as by
/// a second copy of the game, that is logged and the game goes without.
class ConsoleHttpService final : public Object, public IDestroyable {
public:
    static constexpr int DefaultPort = 8089;

    /// The port 0 takes any free one.
    explicit ConsoleHttpService(int port = DefaultPort);

    /// Nothing when the console is not listening.
    std::optional<int> Port() const;
    void Destroy() override;

private:
    std::optional<ConsoleHttpServer> _server;
};

} // namespace Saltwake::Game
