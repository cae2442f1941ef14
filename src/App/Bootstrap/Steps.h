#pragma once

#include "App/Bootstrap/Library.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Screens/MessageType.h"

namespace Saltwake::Game {
class WebRequestFuture;
}

/// What the steps of the start-up and the restart are written with. Each future is already running.

namespace Saltwake::Bootstrap {

/// There is no game without any one of the steps, so a failure in `step` ends the application with a
/// failure status. The exception passes on, to be logged, and the future never ends.
Ref<IFuture> RunStep(Routine step);

/// Done when the player has confirmed the overlay, which then closes at once.
Ref<IFuture> Notify(MessageType message, OverlayUIType type = OverlayUIType::Info);

/// Tells the player that the game data could not be fetched.
Ref<IFuture> NotifyRepoError();

/// A GET that is repeated, after `NotifyRepoError`, until it succeeds.
Ref<WebRequestFuture> Download(std::string url);

} // namespace Saltwake::Bootstrap
