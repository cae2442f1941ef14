#pragma once

#include "Base/Math.h"

namespace Saltwake::Models {

/// A rectangle that holds its lower edges and not its upper ones.
struct Rect {
    Rect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}
    Rect(Vector2 center, Vector2 size) : Rect(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y) {}

    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    Vector2 Size() const { return {Width, Height}; }
    bool Contains(float x, float y) const { return X <= x && x < X + Width && Y <= y && y < Y + Height; }
    bool Contains(Vector2 point) const { return Contains(point.x, point.y); }

    float X;
    float Y;
    float Width;
    float Height;
};

} // namespace Saltwake::Models
