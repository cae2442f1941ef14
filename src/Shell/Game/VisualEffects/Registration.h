#pragma once

namespace Saltwake::Game {

void RegisterVisualEffectComponents();

} // namespace Saltwake::Game
