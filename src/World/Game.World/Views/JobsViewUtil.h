#pragma once

#include "World/Game.World/Library.h"
#include "World/Game.World/Views/SkillMarkerType.h"

namespace Saltwake::Models {
struct JobDescription;
} // namespace Saltwake::Models

/// How the cabin shows a job.
namespace Saltwake::World::JobsViewUtil {

/// The markers of its recommendations, in order. Throws when one is neither a weapon's tag nor an item whose
/// effects are all ways of moving.
std::vector<SkillMarkerType> GetSkillMarkerTypes(const JobDescription& description);

} // namespace Saltwake::World::JobsViewUtil
