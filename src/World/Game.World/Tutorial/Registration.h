#pragma once

namespace Saltwake::World {

/// Registers the tutorial's steps and staging components.
void RegisterTutorialComponents();

} // namespace Saltwake::World
