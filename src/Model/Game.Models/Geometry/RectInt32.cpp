/*
 * Overlap, containment and hashing for cell rectangles whose right and upper ends are exclusive.
 */
#include "Model/Game.Models/Geometry/RectInt32.h"

#include <bit>

namespace Saltwake::Models {

bool RectInt32::IntersectsWith(const RectInt32& other) const {
    return other.X < X + Width && X < other.X + other.Width && other.Y < Y + Height &&
           Y < other.Y + other.Height;
}

bool RectInt32::Contains(int x, int y) const {
    return X <= x && x < X + Width && Y <= y && y < Y + Height;
}

int32_t RectInt32::GetHashCode() const {
    // Different rotations make the hash depend on which field holds a value: X = 1 alone gives 1,
    // Y = 1 alone 8192.
    const auto rotated = [](int value, int bits) { return std::rotl(static_cast<uint32_t>(value), bits); };
    return static_cast<int32_t>(rotated(X, 0) ^ rotated(Y, 13) ^ rotated(Width, 26) ^ rotated(Height, 7));
}

} // namespace Saltwake::Models
