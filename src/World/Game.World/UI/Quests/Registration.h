#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The quest journal, its rows, the quest HUD and the quest notices.
void RegisterQuestsUI();

/// Gives the world screen its quest HUD and the notice area its quest notices.
void RegisterQuestsHudParts();

} // namespace Saltwake::World
