/*
 * Finds a difficulty from a map point's own value or its chart cell, and scales it through the
 * `DifficultyK` curve. The forms that take a context resolve the current map point first, so they
 * need the party to have entered one.
 */
#include "Model/Game.Models/MapPoints/DifficultyUtil.h"

#include "Base/Numbers.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Traveling/Traveling.h"

namespace Saltwake::Models {
namespace {

const MapPoint& CurrentPoint(IContext& context) {
    return Deref(context.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current());
}

} // namespace

int DifficultyUtil::GetDifficulty(const MapPoint& mapPoint) {
    // A negative value means that the point has none of its own; 0 is a real difficulty and skips
    // the chart.
    if (mapPoint.Description().Difficulty >= 0) return mapPoint.Description().Difficulty;

    // The cell is the position without its fraction: 3.7 and 5.2 give cell 3, 5.
    const int x = Numbers::Truncate(mapPoint.X());
    const int y = Numbers::Truncate(mapPoint.Y());
    if (!ChartGrids::Contains(x, y)) return 0;
    return mapPoint.GetContext().GetChild<Traveling>(BlEntityId::Traveling).Description().GetDifficulty(x, y);
}

int DifficultyUtil::GetDifficulty(IContext& context) {
    return GetDifficulty(CurrentPoint(context));
}

float DifficultyUtil::GetDifficultyK(const MapPoint& mapPoint) {
    return FuncUtil::FY(static_cast<float>(GetDifficulty(mapPoint)), FuncsEnum::DifficultyK);
}

float DifficultyUtil::GetDifficultyK(IContext& context) {
    return GetDifficultyK(CurrentPoint(context));
}

} // namespace Saltwake::Models
