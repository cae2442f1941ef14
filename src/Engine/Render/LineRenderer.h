#pragma once

#include "Engine/Render/Renderer.h"

namespace Saltwake::Engine {

/// A ribbon through a list of points, whose width and colour run evenly from its start to its end.
/// Its width is in world units, whatever the object's scale.
class LineRenderer final : public Renderer {
public:
    LineRenderer();
    ~LineRenderer() override;

    /// In local space, unless the line is in world space.
    std::vector<Vector2>& Points() { return _points; }
    void SetInWorldSpace(bool inWorldSpace) { _inWorldSpace = inWorldSpace; }

    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth.value_or(_startWidth); }
    void SetWidths(float start, float end);
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor.value_or(_startColor); }

    /// Always follows the points.
    Bounds WorldBounds() const override;
    void Draw(Batcher& batcher) override;

    void Describe(Fields& fields) override;

private:
    /// A cut across the ribbon.
    struct Rib {
        Vector2 Center;
        /// From the centre to the left edge of a ribbon two units wide.
        Vector2 Left;
        float Distance = 0;
    };

    /// Writes the ribs of the line as it stands into `ribs`.
    void Ribs(std::vector<Rib>& ribs) const;
    Vertex VertexAt(const Rib& rib, float length, float side, float extraWidth = 0) const;
    void DrawPlain(Batcher& batcher, const Rib& from, const Rib& to, float length) const;
    void DrawPictured(Batcher& batcher, const Rib& from, const Rib& to, float length) const;

    std::vector<Vector2> _points;
    bool _inWorldSpace = false;
    float _startWidth = 0.1f;
    std::optional<float> _endWidth;
    Color _startColor = Color::White();
    std::optional<Color> _endColor;
    Ref<Sprite> _sprite;
    Stretch _stretch = Stretch::Sliced;
    /// Kept from one draw to the next, so that drawing allocates nothing.
    std::vector<Rib> _ribs;
};

} // namespace Saltwake::Engine
