#pragma once

namespace Saltwake::World {

/// The components of levels: markers, surfaces, platforms, hazards, weather, day and night, parallax and
/// cameras.
void RegisterLevelComponents();

} // namespace Saltwake::World
