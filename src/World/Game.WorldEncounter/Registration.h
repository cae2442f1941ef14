#pragma once

namespace Saltwake::WorldEncounter {

/// The encounter's components and UI classes, for the game and the content checker.
void RegisterEncounterComponents();

} // namespace Saltwake::WorldEncounter
