#pragma once

#include "Model/Game.Models/Library.h"

#include <string>
#include <vector>

namespace Saltwake::Models {

struct WeightedKey {
    std::string Key;
    int Weight = 0;

    bool operator==(const WeightedKey&) const = default;
};

namespace WeightedKeysFactory {

/// Reads an array of [key, weight] pairs. A missing node holds none.
std::vector<WeightedKey> Create(const RawNode& node);

} // namespace WeightedKeysFactory

} // namespace Saltwake::Models
