#pragma once

#include "Engine/Render/Renderer.h"

namespace Saltwake::Engine {

/// Draws a sprite with its pivot at the object's position, at its own size or stretched to another.
class SpriteRenderer final : public Renderer {
public:
    static constexpr bool Reusable = true;

    SpriteRenderer();
    ~SpriteRenderer() override;

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip);
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip);

    /// In world units before the object's scale; the sprite's own size until one is set.
    Vector2 Size() const;
    void SetSize(Vector2 size);

    Bounds WorldBounds() const override;
    void Draw(Batcher& batcher) override;

    void Describe(Fields& fields) override;
    void OnLoaded() override { Refresh(); }
    void OnDrawnFieldChanged(const void*) override { Refresh(); }

private:
    void Refresh();
    void DrawPatches(Batcher& batcher, const Sprite& sprite) const;
    bool CoversMuchOf(const Bounds& view) const;

    Ref<Sprite> _sprite;
    /// Derived from the fields. On a flipped axis min and max have changed places.
    Bounds _area;
    /// `_area` placed in the world, for the object's placement of `_boundsVersion`, unless the area has
    /// changed since.
    mutable Bounds _bounds;
    mutable std::uint32_t _boundsVersion = 0;
    mutable bool _boundsHold = false;
    Pixel _tint{255, 255, 255, 255};
    Stretch _stretch = Stretch::Sliced;
    bool _flipX = false;
    bool _flipY = false;
    std::optional<Vector2> _size;
    Color _color{1, 1, 1, 1};
    /// The quads that stretched the sprite over `_area`, for the object's placement of `_stretchedVersion`,
    /// unless a field has changed since: the ground's blocks stand still, and cutting one into its quads
    /// again costs more than copying them.
    std::vector<Vertex> _stretched;
    /// What they cover, so that closing their run need not read them back.
    Bounds _stretchedArea;
    std::uint32_t _stretchedVersion = 0;
    const Sprite* _stretchedSprite = nullptr;
    bool _stretchedHold = false;
};

} // namespace Saltwake::Engine
