#pragma once

#include "Model/Game.Models/Common/CompareRequirement.h"

namespace Saltwake::Models {

/// Met while the party is at the map point that "path" names.
class CurrentMapPointRequirement final : public Requirement {
public:
    static constexpr std::string_view StaticType = "currentMapPoint";
    using Requirement::Requirement;

    bool Check() override;

private:
    std::string _path = Node().GetString("path");
};

/// Compares the difficulty of the current map point with "amount".
class CurrentMapPointDifficultyRequirement final : public CompareRequirement {
public:
    static constexpr std::string_view StaticType = "difficulty";
    using CompareRequirement::CompareRequirement;

    bool Check() override;

private:
    int _amount = Node().GetInt("amount");
};

} // namespace Saltwake::Models
