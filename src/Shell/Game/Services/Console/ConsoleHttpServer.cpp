#include "Shell/Game/Services/Console/ConsoleHttpServer.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::Game {

namespace {

void AnswerWithState(const IncomingRequest& request) {
    const Ref<IContext>& player = GlobalState::Context();
    if (player) request.Respond(player->Serialize().ToText(), "text/html; charset=utf-8");
    else request.Respond({.Status = 503});
}

/// The listener's threads hand each request that comes in to this.
void HandleIncomingConnections(IncomingRequest request) {
    if (request.Path() == "/favicon.ico") request.Respond({.Status = 200});
    else EngineLoopManager::Sync(Loops::Timer, [request] { AnswerWithState(request); });
}

} // namespace

ConsoleHttpServer::ConsoleHttpServer(int port) : _listener(port, &HandleIncomingConnections) {}

} // namespace Saltwake::Game
