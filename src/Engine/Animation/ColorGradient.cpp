/*
 * Reads, sorts and blends the colour stops of a gradient. Evaluate searches by time and so depends
 * on the order that the constructor sets up.
 */
#include "Engine/Animation/ColorGradient.h"

#include "Base/Json.h"
#include "Base/Lists.h"
#include "Base/Math.h"

namespace Saltwake::Engine {

ColorGradient::ColorGradient(std::vector<Stop> stops) : _stops(std::move(stops)) {
    // Stable, so two stops at one time make a hard edge: the first ends the blend before it, the
    // second begins the one after.
    StableSortBy(_stops, [](const Stop& stop) { return stop.Time; });
}

ColorGradient ColorGradient::FromJson(const Json& json) {
    const JsonArray entries = json.IsString() ? JsonArray{json} : json.AsArray();
    // Three colours stand 0.5 apart. The lower limit of 1 keeps a single one from dividing by
    // zero.
    const float spacing = 1 / static_cast<float>(std::max(CountOf(entries) - 1, 1));
    std::vector<Stop> stops;
    for (const Json& entry : entries) {
        if (entry.IsString()) {
            stops.push_back({spacing * static_cast<float>(stops.size()), Color::Parse(entry.AsString())});
            continue;
        }
        const JsonArray& pair = entry.AsArray();
        if (pair.size() != 2) throw FormatError("A gradient stop is a time and a colour");
        stops.push_back({pair[0].AsFloat(), Color::Parse(pair[1].AsString())});
    }
    return ColorGradient(std::move(stops));
}

Color ColorGradient::Evaluate(float time) const {
    if (_stops.empty()) return Color::White();
    // The first stop later than `time`, so the two blended below are never at the same time.
    const auto next = std::ranges::upper_bound(_stops, time, {}, &Stop::Time);
    if (next == _stops.begin()) return next->Value;
    if (next == _stops.end()) return _stops.back().Value;
    const Stop& previous = next[-1];
    return Math::Lerp(previous.Value, next->Value, Math::InverseLerp(previous.Time, next->Time, time));
}

} // namespace Saltwake::Engine
