#pragma once

#include "Base/Object.h"
#include "Model/Game.Models/Library.h"

#include <vector>

namespace Saltwake::Models {

class Hero;
struct JobDescription;

/// How well a crew suits a job. The lists hold no empty places.
namespace JobUtil {

/// Levels as the player reads them, counted from 1.
int LevelSum(const std::vector<Ref<Hero>>& heroes);

/// Whether each recommendation is met. A hero meets at most one item and one weapon tag.
std::vector<bool> CheckRecommendations(IContext& context, const JobDescription& description,
                                       const std::vector<Ref<Hero>>& heroes);

/// Not clamped: 1 or more also wins the bonus.
double CalcChance(IContext& context, const JobDescription& description, const std::vector<Ref<Hero>>& heroes);

} // namespace JobUtil

} // namespace Saltwake::Models
