#include "Shell/Game/Services/Console/ConsoleHttpService.h"

#include "Base/Log.h"
#include "Engine/Platform/PlatformError.h"

namespace Saltwake::Game {

ConsoleHttpService::ConsoleHttpService(int port) {
    try {
        _server.emplace(port);
    } catch (const PlatformError& error) {
        Log::Warning("The state console is off: {}", error.what());
    }
}

std::optional<int> ConsoleHttpService::Port() const {
    return _server ? std::optional(_server->Port()) : std::nullopt;
}

void ConsoleHttpService::Destroy() {
    if (_server) _server->Dispose();
    _server.reset();
}

} // namespace Saltwake::Game
