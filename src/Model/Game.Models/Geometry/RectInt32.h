#pragma once

#include <cstdint>

namespace Saltwake::Models {

/// A rectangle of grid cells.
struct RectInt32 {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    /// Rectangles that only touch do not intersect.
    bool IntersectsWith(const RectInt32& other) const;
    bool Contains(int x, int y) const;
    int32_t GetHashCode() const;
};

} // namespace Saltwake::Models
