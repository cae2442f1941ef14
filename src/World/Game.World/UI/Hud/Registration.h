#pragma once

namespace Saltwake::World {

/// The HUD's templates and components, and the world section's main screen.
void RegisterHudComponents();

} // namespace Saltwake::World
