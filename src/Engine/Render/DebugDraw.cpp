/*
 * Gathers line segments, to which boxes and circles are reduced too, and draws each as a thin
 * quad. Drawing does not empty the list, so shapes stay until it is cleared.
 */
#include "Engine/Render/DebugDraw.h"

namespace Saltwake::Engine {

void DebugDraw::Line(Vector2 from, Vector2 to, Color color) {
    _segments.push_back({from, to, Pixel::Premultiplied(color)});
}

void DebugDraw::Box(const Bounds& box, Color color) {
    const std::array<Vector2, 4> corners = CornersOf(box);
    for (int index = 0; index < 4; ++index) Line(corners[index], corners[(index + 1) % 4], color);
}

void DebugDraw::Circle(Vector2 center, float radius, Color color) {
    constexpr float Step = 15;
    // 360 / 15 gives 24 chords, the last ending at 360 degrees, where the first began.
    for (float angle = 0; angle < 360; angle += Step) {
        Line(center + Math::DirectionOf(angle) * radius, center + Math::DirectionOf(angle + Step) * radius,
             color);
    }
}

void DebugDraw::Draw(Batcher& batcher, float lineWidth) const {
    batcher.SetState(nullptr);
    batcher.SetLighting(Lighting::None);
    batcher.SetMasking(Masking::None);
    for (const Segment& segment : _segments) {
        const Vector2 along = segment.To - segment.From;
        // The quad runs from -0.5 to 0.5 across, so a width of 2 reaches 1 to either side of the
        // line.
        const Vector2 across = Math::Normalized(LeftOf(along)) * lineWidth;
        batcher.AddQuad({along, across, {segment.From, 0}}, {{0, -0.5f}, {1, 0.5f}}, {}, segment.Tint);
    }
}

} // namespace Saltwake::Engine
