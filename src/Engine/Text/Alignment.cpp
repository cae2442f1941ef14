/*
 * Looks a name up in a three by three grid whose row and column give the position; TryParse
 * returns nothing for an unknown name, where FromJson throws.
 */
#include "Engine/Text/Alignment.h"

#include "Base/Errors.h"
#include "Base/Json.h"

namespace Saltwake::Engine {

std::optional<Alignment> Alignment::TryParse(std::string_view name) {
    static constexpr std::string_view Names[3][3] = {{"top-left", "top", "top-right"},
                                                     {"left", "center", "right"},
                                                     {"bottom-left", "bottom", "bottom-right"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // "top-right" is row 0, column 2, which gives {1, 0}. The float divisor keeps the
            // middle at 0.5.
            if (Names[row][column] == name) return Alignment{column / 2.0f, row / 2.0f};
        }
    }
    return std::nullopt;
}

Alignment Alignment::FromJson(const Json& json) {
    if (const auto alignment = TryParse(json.AsString())) return *alignment;
    throw FormatError(json.ToText() + R"( is no alignment such as "center", "left" or "top-right")");
}

} // namespace Saltwake::Engine
