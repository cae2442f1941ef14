#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::JsonRawNode {
class RawNode;
}
namespace Saltwake::SharedUtils {
class ILocatorContainer;
}

/// What every level stands on, apart from anything that is shown.
namespace Saltwake::World::WorldSetup {

inline constexpr std::string_view Container = "World";

/// Binds the view descriptions and builds the tables of rarities and of where items are found. Once for each
/// application.
void BindPresentation(const RawNode& repositories);
/// Registers the container of the world's services, with those that need no screen.
Ref<ILocatorContainer> CreateContainer();
/// Only projectiles and townsfolk collide with anything. Characters feel their way with probes.
void SetCollisionMatrix();

} // namespace Saltwake::World::WorldSetup
