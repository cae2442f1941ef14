#pragma once

#include <optional>
#include <string_view>

namespace Saltwake {
class Json;
}

namespace Saltwake::Engine {

/// Where something sits in a larger box: 0 is the left or the top, 1 the right or the bottom.
/// Written "center", "left", "top", "bottom-right" and so on.
struct Alignment {
    float X = 0.5f;
    float Y = 0.5f;

    static std::optional<Alignment> TryParse(std::string_view name);
    static Alignment FromJson(const Json& json);

    bool operator==(const Alignment&) const = default;
};

} // namespace Saltwake::Engine
