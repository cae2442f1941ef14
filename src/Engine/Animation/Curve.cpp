/*
 * Keeps keys in order of time and evaluates the cubic between the two that surround a moment. The
 * constructor sorts what it is given and AddKey inserts in place, so Evaluate can find the segment
 * by binary search. Within a segment, tangents and weights become Bezier handles for the value;
 * where a weight is not a third, the curve's parameter is first searched for on the time axis.
 */
#include "Engine/Animation/Curve.h"

#include "Base/Json.h"
#include "Base/Lists.h"
#include "Base/Math.h"
#include "Base/Numbers.h"

#include <cmath>

namespace Saltwake::Engine {
namespace {

// With both handles a third of the way along, the time axis is a straight line, so parameter and
// progress are the same.
constexpr float PlainWeight = 1.0f / 3;

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.Time == from.Time ? 0 : (to.Value - from.Value) / (to.Time - from.Time);
}

float Bezier(float start, float firstHandle, float secondHandle, float end, float t) {
    const float rest = 1 - t;
    // Summed as offsets from the start, so that four equal values give exactly that value, without
    // rounding.
    return start + 3 * rest * t * (rest * (firstHandle - start) + t * (secondHandle - start)) +
           t * t * t * (end - start);
}

float WeightOf(const Keyframe& key, WeightedMode side) {
    if (key.Weighted != side && key.Weighted != WeightedMode::Both) return PlainWeight;
    return Math::Clamp01(side == WeightedMode::In ? key.InWeight : key.OutWeight);
}

/// Weights bend the time axis too, so the curve's own parameter has to be searched for.
float ParameterAt(float progress, float outWeight, float inWeight) {
    // Exact comparison works because WeightOf returns this very constant for a side whose weight
    // does not count.
    if (outWeight == PlainWeight && inWeight == PlainWeight) return progress;
    float low = 0;
    float high = 1;
    // Weights from 0 to 1 keep time rising along the curve, so halving finds the one crossing. 22
    // halvings narrow it to about 0.0000002.
    for (int step = 0; step < 22; ++step) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < progress ? low : high) = middle;
    }
    return low;
}

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    // Holds up to, but not including, the next key's time, where Evaluate moves on to the next
    // segment. It also keeps infinity out of the arithmetic below.
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent)) return from.Value;
    const float span = to.Time - from.Time;
    const float outWeight = WeightOf(from, WeightedMode::Out);
    const float inWeight = WeightOf(to, WeightedMode::In);
    return Bezier(from.Value, from.Value + from.OutTangent * outWeight * span,
                  to.Value - to.InTangent * inWeight * span, to.Value,
                  ParameterAt((time - from.Time) / span, outWeight, inWeight));
}

// Numbers left out read as 0. FromJson relies on this: it gives keys of two numbers their tangents
// afterwards.
Keyframe ReadKey(const JsonArray& numbers) {
    if (numbers.size() < 2 || numbers.size() > 7) throw FormatError("A curve key has 2 to 7 numbers");
    const auto at = [&](size_t index) { return index < numbers.size() ? numbers[index].AsFloat() : 0; };
    const auto weighted = static_cast<WeightedMode>(Math::Clamp(Numbers::Truncate(at(6)), 0, 3));
    return {at(0), at(1), at(2), at(3), at(4), at(5), weighted};
}

} // namespace

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so two keys at one time make a jump: the earlier one ends the segment before it, the
    // later one gives the value from that time on.
    StableSortBy(_keys, [](const Keyframe& key) { return key.Time; });
}

Curve Curve::Constant(float value) {
    return Curve({Keyframe{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::FromJson(const Json& json) {
    if (json.IsNumber()) return Constant(json.AsFloat());

    const JsonArray& entries = json.AsArray();
    // Three values lie at 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero for a single
    // value.
    const float spacing = 1 / static_cast<float>(std::max(CountOf(entries) - 1, 1));
    std::vector<Keyframe> keys;
    for (const Json& entry : entries) {
        const float evenTime = spacing * static_cast<float>(keys.size());
        keys.push_back(entry.IsNumber() ? Keyframe{evenTime, entry.AsFloat()} : ReadKey(entry.AsArray()));
    }

    const auto lacksTangents = [&](size_t i) {
        return entries[i].IsNumber() || entries[i].AsArray().size() == 2;
    };
    for (size_t i = 1; i < keys.size(); ++i) {
        // A line is straight when both its ends have its slope. The values 0, 1, 0 give slopes 2
        // and -2, so the middle key arrives with 2 and leaves with -2.
        const float slope = Slope(keys[i - 1], keys[i]);
        if (lacksTangents(i - 1)) keys[i - 1].OutTangent = slope;
        if (lacksTangents(i)) keys[i].InTangent = slope;
    }
    return Curve(std::move(keys));
}

void Curve::AddKey(float time, float value) {
    const auto next = std::ranges::lower_bound(_keys, time, {}, &Keyframe::Time);
    if (next != _keys.end() && next->Time == time) return;

    const auto key = _keys.insert(next, {time, value});
    // At either end the key stands in for the missing neighbour. A key of value 3 added at 1
    // between (0, 0) and (2, 4) gets the slope 2; a lone key gets 0.
    const Keyframe& before = key == _keys.begin() ? *key : key[-1];
    const Keyframe& after = key + 1 == _keys.end() ? *key : key[1];
    key->InTangent = key->OutTangent = Slope(before, after);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    if (next == _keys.begin()) return next->Value;
    if (next == _keys.end()) return _keys.back().Value;
    // Here the time is at or after the left key and before the right one, so the span is above 0.
    return Interpolate(next[-1], *next, time);
}

} // namespace Saltwake::Engine
