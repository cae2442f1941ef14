#pragma once

#include "Model/Game.Models/Library.h"

#include <vector>

/// A weighted choice by one draw from a seeded stream.
namespace Saltwake::Models::ProportionChoice {

/// The sum of the proportions.
int GetMax(const std::vector<int>& props);
/// The position of the chosen proportion, given `GetMax(props)`. A proportion of 0 is never chosen.
int GetPropIdx(const std::vector<int>& props, int max, IRandom& random);

} // namespace Saltwake::Models::ProportionChoice
