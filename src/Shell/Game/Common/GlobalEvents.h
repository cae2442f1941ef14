#pragma once

#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Library.h"

/// The GEvent categories that concern the application as a whole. Only QuestTracked has an argument.

namespace Saltwake::Game::GlobalEvents {

/// Asks for the player and every section to be thrown away and loaded afresh.
inline const std::string Restart = GEvent::GetUniqueCategory();
/// The application quits.
inline const std::string Exit = GEvent::GetUniqueCategory();
/// The player has changed and should be saved.
inline const std::string PlayerSerialize = GEvent::GetUniqueCategory();
/// Carries the quest, and whether the player chose it.
inline const std::string QuestTracked = GEvent::GetUniqueCategory();
inline const std::string QuestUntracked = GEvent::GetUniqueCategory();

} // namespace Saltwake::Game::GlobalEvents
