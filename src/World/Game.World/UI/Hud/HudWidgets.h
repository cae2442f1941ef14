#pragma once

namespace Saltwake::World {

/// The health bars, flying numbers, speech bubbles and hero slots of the HUD.
void RegisterHudWidgetComponents();

} // namespace Saltwake::World
