#pragma once

namespace Saltwake::Models::Factories {

/// Adds the game's kinds of price, requirement and reward to the framework's factories. It must run before
/// any game data is turned into rules; a second call does nothing.
void Register();

} // namespace Saltwake::Models::Factories
