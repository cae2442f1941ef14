#pragma once

#include <vector>

namespace Saltwake {
class Json;
}

namespace Saltwake::Engine {

/// Which of a key's two weights count. A side without one reaches a third of the way along.
enum class WeightedMode { None, In, Out, Both };

/// Tangents are slopes. An infinite one makes the curve hold its value up to the next key.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
    float InWeight = 0;
    float OutWeight = 0;
    WeightedMode Weighted = WeightedMode::None;
};

/// A number as a function of time: cubic segments between keys, level beyond the outermost ones.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// Reads a number, a list of values spread evenly from 0 to 1, or a list of keys: either
    /// [time, value], which straight lines join, or up to all seven numbers of a Keyframe.
    static Curve FromJson(const Json& json);

    /// Adds a key whose tangents blend in with its neighbours. A time that has one is left alone.
    void AddKey(float time, float value);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys;
};

} // namespace Saltwake::Engine
