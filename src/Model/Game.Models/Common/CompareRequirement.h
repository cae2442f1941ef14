#pragma once

#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// The base of the requirements that compare a value of the player state with a configured one, by the
/// operator in "op".
class CompareRequirement : public Requirement {
public:
    static constexpr std::string_view MoreThan = ">";
    static constexpr std::string_view LessThan = "<";
    static constexpr std::string_view MoreOrEqual = ">=";
    static constexpr std::string_view LessOrEqual = "<=";
    static constexpr std::string_view Equal = "=";

    using Requirement::Requirement;

    bool CompareEquality(int currentAmount, int checkedAmount) const;
    /// Floats are equal when they differ by less than 0.0001.
    bool CompareEquality(float currentAmount, float checkedAmount) const;

private:
    bool Compare(double current, double checked, bool isEqual) const;

    std::string _op = Node().GetString("op", MoreOrEqual);
};

} // namespace Saltwake::Models
