#pragma once

#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Library.h"

/// What the start screen and the settings window do to the account. Success restarts the game. A failure
/// changes nothing, shows the sign-in error and, when the player has closed that, calls `onFailed`.

namespace Saltwake::Game::AccountActions {

/// As it is shown to the player: the kind and the id of the account, or a note that there is none.
std::string AccountName();
bool IsGoogleAccount();

Routine BindGoogle(Action onFailed = {});
void LeaveGoogle();
/// Wipes everything that this device holds of the player.
Routine DeleteAccount(Action onFailed);

} // namespace Saltwake::Game::AccountActions
