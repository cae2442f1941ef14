#pragma once

#include "Base/Color.h"

#include <vector>

namespace Saltwake {
class Json;
}

namespace Saltwake::Engine {

/// A colour as a function of time: even blends between stops, constant beyond the outermost ones.
class ColorGradient {
public:
    struct Stop {
        float Time = 0;
        Color Value;
    };

    ColorGradient() = default;
    explicit ColorGradient(std::vector<Stop> stops);

    /// Reads a colour text, a list of them spread evenly from 0 to 1, or a list of [time, colour text].
    static ColorGradient FromJson(const Json& json);

    /// White for a gradient without stops, so that it tints nothing.
    Color Evaluate(float time) const;

    const std::vector<Stop>& Stops() const { return _stops; }
    bool IsEmpty() const { return _stops.empty(); }

private:
    std::vector<Stop> _stops;
};

} // namespace Saltwake::Engine
