/*
 * Tests a building's grade, current or supposed, against a configured one, finding the building by
 * path at each check.
 */
#include "Model/Game.Models/ShipBuildings/ShipBuildingGradeRequirement.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"

namespace Saltwake::Models {

bool ShipBuildingGradeRequirement::Check() {
    return Check(Building().CurrentGradeNumber());
}

bool ShipBuildingGradeRequirement::Check(int grade) {
    // An unbuilt building has a grade too, "0" by default, which could match by itself.
    return Building().Built() && CompareEquality(grade, _grade);
}

ShipBuilding& ShipBuildingGradeRequirement::Building() const {
    return PathUtil::GetModel<ShipBuilding>(GetContext(), _path);
}

} // namespace Saltwake::Models
