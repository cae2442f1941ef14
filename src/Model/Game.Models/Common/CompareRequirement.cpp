/*
 * Applies the configured operator to two numbers. Both overloads settle equality in their own way
 * and hand the answer to `Compare`, which uses it for "=" alone.
 */
#include "Model/Game.Models/Common/CompareRequirement.h"

#include "Base/TypeName.h"

#include <cmath>

namespace Saltwake::Models {

bool CompareRequirement::CompareEquality(int currentAmount, int checkedAmount) const {
    return Compare(currentAmount, checkedAmount, currentAmount == checkedAmount);
}

bool CompareRequirement::CompareEquality(float currentAmount, float checkedAmount) const {
    return Compare(currentAmount, checkedAmount, std::abs(currentAmount - checkedAmount) < 0.0001f);
}

bool CompareRequirement::Compare(double current, double checked, bool isEqual) const {
    // The orderings ignore the float tolerance: 0.99995 against 1 passes "=" but fails ">=".
    if (_op == MoreOrEqual) return current >= checked;
    if (_op == LessOrEqual) return current <= checked;
    if (_op == MoreThan) return current > checked;
    if (_op == LessThan) return current < checked;
    if (_op == Equal) return isEqual;
    // An unknown operator is noticed here, at the first comparison, not when the requirement is
    // read.
    throw ArgumentError("Operator is wrong for " + FullTypeName(typeid(*this)));
}

} // namespace Saltwake::Models
