#pragma once

#include "Model/Game.Models/Common/CompareRequirement.h"

namespace Saltwake::Models {

class ShipBuilding;

/// Compares the grade of the building at "path" with "grade". A building that is not built never passes.
class ShipBuildingGradeRequirement final : public CompareRequirement {
public:
    static constexpr std::string_view StaticType = "buildingGrade";

    using CompareRequirement::CompareRequirement;

    int Grade() const { return _grade; }
    const std::string& Path() const { return _path; }

    using CompareRequirement::Check;
    bool Check() override;
    /// As if the building were at that grade.
    bool Check(int grade);

private:
    ShipBuilding& Building() const;

    int _grade = Node().GetInt("grade");
    std::string _path = Node().GetString("path");
};

} // namespace Saltwake::Models
