#pragma once

namespace Saltwake::World {

/// The health bars, flying numbers, speech bubbles and hero slots of the HUD.
void RegisterHudWidgetComponents();
/// Gives the world screen its hero select, its buttons of interactive objects and its health bar panel.
void RegisterHudWidgetParts();

} // namespace Saltwake::World
