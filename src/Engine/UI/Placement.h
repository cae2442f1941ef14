#pragma once

#include "Base/Enum.h"
#include "Base/Math.h"
#include "Engine/Text/Alignment.h"

#include <array>
#include <optional>

namespace Saltwake::Engine {

enum class LayoutAxis { Horizontal, Vertical };

inline float& Along(Vector2& vector, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? vector.x : vector.y;
}
inline float Along(const Vector2& vector, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? vector.x : vector.y;
}

/// What a rectangle asks of a layout along one axis.
struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    /// Its share of the room that is left over; none when 0 or less.
    float Flexible = 0;
};

/// Where a rectangle's size along one axis comes from.
enum class Sizing {
    /// It fills its parent, except along a row or column, where it is as large as its content.
    Default,
    Fixed,
    Stretch,
    Content
};
SALTWAKE_ENUM_NAMES(Sizing, Default, Fixed, Stretch, Content)

/// Margins on the four sides. Written 8, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static Insets FromNumbers(const std::vector<float>& numbers);
    static Insets FromJson(const Json& json);

    /// The left or the top.
    float Start(LayoutAxis axis) const { return axis == LayoutAxis::Horizontal ? Left : Top; }
    float Total(LayoutAxis axis) const {
        return axis == LayoutAxis::Horizontal ? Left + Right : Top + Bottom;
    }
    Bounds Shrink(const Bounds& area) const;
    Bounds Grow(const Bounds& area) const;

    bool operator==(const Insets&) const = default;
};

/// A rectangle in the words of a template, such as "top-right 200x56 inset 16". See docs/ui.md.
struct Placement {
    struct Extent {
        Sizing Kind = Sizing::Default;
        /// The length when fixed; the share of a layout's spare room when stretched.
        float Amount = 0;
        /// How much of the parent it spans when stretched outside a layout.
        float Fraction = 1;
    };

    /// Throws FormatError, naming the word that it does not know.
    static Placement Parse(std::string_view text);
    static Placement FromJson(const Json& json);

    Alignment Anchor;
    std::array<Extent, 2> Extents;
    Insets Inset;
    Vector2 Offset;
    std::optional<Vector2> Pivot;
    Vector2 MinSize;
    Vector2 MaxSize{Math::Infinity};
    bool IgnoresLayout = false;
};

} // namespace Saltwake::Engine
