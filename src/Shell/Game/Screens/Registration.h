#pragma once

namespace Saltwake::Game {

/// The curtain, the boot splash, the start and loading screens, the settings window and the overlays.
void RegisterScreenComponents();

} // namespace Saltwake::Game
