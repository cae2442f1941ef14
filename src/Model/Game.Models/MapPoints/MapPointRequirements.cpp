/*
 * Requirements that test where the party is, by the current map point itself or by the difficulty
 * there.
 */
#include "Model/Game.Models/MapPoints/MapPointRequirements.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/DifficultyUtil.h"

namespace Saltwake::Models {

bool CurrentMapPointRequirement::Check() {
    const MapPoint& point = PathUtil::GetModel<MapPoint>(GetContext(), _path);
    // Compares addresses, so it must be the same model; with no current point the result is false.
    return &point == GetContext().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
}

bool CurrentMapPointDifficultyRequirement::Check() {
    return CompareEquality(DifficultyUtil::GetDifficulty(GetContext()), _amount);
}

} // namespace Saltwake::Models
