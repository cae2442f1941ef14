#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "World/Game.World/Library.h"

#include <string>

/// Tells the player why something is locked.
namespace Saltwake::World::RequirementParser {

/// A kind without a text of its own, and null, get a general one.
std::string ParseRequirement(IRequirement* requirement);

} // namespace Saltwake::World::RequirementParser
