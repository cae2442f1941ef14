#pragma once

namespace Saltwake::World {

/// The interactive objects, their buttons and the HUD's row of them.
void RegisterInteractiveObjectComponents();

} // namespace Saltwake::World
