/*
 * Turns animation curves into nested number arrays and back. The order in which a key is written
 * must match the indices by which it is read.
 */
#include "Shell/Game/Utils/SerializeUtils.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"

namespace Saltwake::Game::SerializeUtils {

JsonArray SerializeAnimationCurve(const Curve& curve) {
    JsonArray keys;
    for (const Keyframe& key : curve.Keys()) {
        keys.emplace_back(JsonArray{key.Time, key.Value, key.InTangent, key.OutTangent, key.InWeight,
                                    key.OutWeight, static_cast<float>(key.Weighted)});
    }
    return keys;
}

Curve DeserializeAnimationCurve(const std::vector<RawNode>& data) {
    std::vector<Keyframe> keys;
    for (const RawNode& node : data) {
        const std::vector<float> numbers = node.ToFloatArray();
        // Numbers past the seventh are ignored.
        if (numbers.size() < 7) throw FormatError("A key of a curve needs seven numbers");
        // The mode was written as a float, so it is cut back to an integer before the cast.
        const auto mode = static_cast<WeightedMode>(Numbers::Truncate(numbers[6]));
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], mode});
    }
    // Stable, so keys with equal times keep their order in the data.
    StableSortBy(keys, [](const Keyframe& key) { return key.Time; });
    return Curve(std::move(keys));
}

} // namespace Saltwake::Game::SerializeUtils
