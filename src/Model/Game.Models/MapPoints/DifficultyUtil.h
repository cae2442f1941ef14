#pragma once

#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class MapPoint;

/// How hard a place is. The forms that take the context ask about the current map point.
namespace DifficultyUtil {

/// The point's own difficulty, or else that of its cell on the chart; 0 for a point that has neither.
int GetDifficulty(const MapPoint& mapPoint);
int GetDifficulty(IContext& context);

/// The factor by which that difficulty scales enemies and their damage.
float GetDifficultyK(const MapPoint& mapPoint);
float GetDifficultyK(IContext& context);

} // namespace DifficultyUtil

} // namespace Saltwake::Models
