#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Models {
class Player;
}

/// What the start-up fills in and the whole game reads. Everything begins empty or false. Main thread only.

namespace Saltwake::Game::GlobalState {

/// The folder into which a developer has the play recorded; empty records nothing.
const std::string& Session();
void SetSession(std::string folder);

/// All game data.
const RawNode& RawNodeRepositories();
void SetRawNodeRepositories(RawNode repositories);

// The account. The two keys are secrets, and never go to the log.
const std::string& AuthType();
void SetAuthType(std::string type);
const std::string& AuthId();
void SetAuthId(std::string id);
const std::string& ServerKey();
void SetServerKey(std::string key);
const std::string& ClientKey();
void SetClientKey(std::string key);

/// The player is loaded and the per-player services are registered. A restart clears it for a while.
bool Initialized();
void SetInitialized(bool initialized);
/// The configuration, the asset manager, the splash scene and the texts are ready.
bool CrucialInitialized();
void SetCrucialInitialized(bool initialized);

/// The player; empty before the first load and during a restart.
const Ref<IContext>& Context();
void SetContext(Ref<IContext> context);
/// The context as what it is. Throws while there is none.
Player& GetPlayer();

} // namespace Saltwake::Game::GlobalState
