#pragma once

#include "Engine/Render/Batcher.h"

#include <vector>

namespace Saltwake::Engine {

/// Wire shapes in world space, shown over the scene until the end of the frame.
class DebugDraw {
public:
    void Line(Vector2 from, Vector2 to, Color color);
    void Box(const Bounds& box, Color color);
    void Circle(Vector2 center, float radius, Color color);

    void Draw(Batcher& batcher, float lineWidth) const;
    void Clear() { _segments.clear(); }

private:
    struct Segment {
        Vector2 From;
        Vector2 To;
        Pixel Tint;
    };

    std::vector<Segment> _segments;
};

} // namespace Saltwake::Engine
