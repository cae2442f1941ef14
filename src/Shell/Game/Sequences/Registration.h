#pragma once

namespace Saltwake::Game {

void RegisterSequenceComponents();

} // namespace Saltwake::Game
