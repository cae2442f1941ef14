/*
 * Reads weighted keys in the order of the data, keeping duplicates: [["a", 3], ["b", 1]] gives two
 * entries.
 */
#include "Model/Game.Models/Common/WeightedKey.h"

namespace Saltwake::Models {

std::vector<WeightedKey> WeightedKeysFactory::Create(const RawNode& node) {
    std::vector<WeightedKey> keys;
    for (const Json& element : node.ToList()) {
        const JsonArray& pair = element.AsArray();
        keys.push_back({At(pair, 0).AsString(), RawNode(At(pair, 1)).ToInt()});
    }
    return keys;
}

} // namespace Saltwake::Models
