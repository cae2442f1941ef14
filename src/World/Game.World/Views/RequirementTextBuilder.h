#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "World/Game.World/Library.h"

#include <string>

/// A terse, untranslated text for a requirement. Players are shown those of `RequirementParser`.
namespace Saltwake::World::RequirementTextBuilder {

std::string BuildText(IRequirement* requirement);

} // namespace Saltwake::World::RequirementTextBuilder
