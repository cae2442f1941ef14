/*
 * Turns a sprite, a tint, flips and an optional size into quads for a batcher. Refresh derives the
 * local area and the tint from the fields and drops the cached bounds and stretched quads. Both
 * caches also remember the object's transform version, so a moved object needs no Refresh. Draw
 * stretches the sprite if a size is set, and otherwise adds its patches or one plain quad.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Shader.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {

SpriteRenderer::SpriteRenderer() {
    KeepBounds();
}
SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::SetSprite(Ref<Sprite> sprite) {
    _sprite = std::move(sprite);
    Refresh();
}

void SpriteRenderer::SetColor(Color color) {
    _color = color;
    _tint = Pixel::Premultiplied(color);
    // The cached vertices carry the tint, so they must be built again; the bounds do not depend on
    // it and stay.
    _stretchedHold = false;
}

void SpriteRenderer::SetFlipX(bool flip) {
    _flipX = flip;
    Refresh();
}

void SpriteRenderer::SetFlipY(bool flip) {
    _flipY = flip;
    Refresh();
}

Vector2 SpriteRenderer::Size() const {
    const Vector2 own = _sprite ? _sprite->LocalBounds().Size() : Vector2();
    return _size.value_or(own);
}

void SpriteRenderer::SetSize(Vector2 size) {
    _size = size;
    Refresh();
}

void SpriteRenderer::Refresh() {
    _tint = Pixel::Premultiplied(_color);
    _area = {};
    _boundsHold = false;
    BoundsChanged();
    _stretchedHold = false;
    if (!_sprite) return;
    const Bounds& own = _sprite->LocalBounds();
    // A sprite from -1 to 1 in x that is set to a width of 4 and flipped has a scale of -2, so its
    // area runs from 2 to -2.
    const Vector2 scale = Size() / own.Size() * Vector2(_flipX ? -1 : 1, _flipY ? -1 : 1);
    _area = {own.min * scale, own.max * scale};
}

Bounds SpriteRenderer::WorldBounds() const {
    // Most sprites stand still, and a camera asks for the bounds of each every frame.
    const SceneObject& object = GetSceneObject();
    const std::uint32_t version = object.TransformVersion();
    // The flag tells of a changed area and the version of a moved object; either one makes the
    // kept bounds stale.
    if (!_boundsHold || version != _boundsVersion) {
        _bounds = BoundsOf(object.WorldTransform(), _area);
        _boundsVersion = version;
        _boundsHold = true;
    }
    return _bounds;
}

bool SpriteRenderer::CoversMuchOf(const Bounds& view) const {
    constexpr float ShareWorthADrawCall = 0.05f;
    const Bounds seen = WorldBounds().Intersection(view);
    // In a view of 20 by 10 the threshold is 10 square units: a visible part of 4 by 3 passes, one
    // of 3 by 3 does not.
    return seen.Width() * seen.Height() > view.Width() * view.Height() * ShareWorthADrawCall;
}

void SpriteRenderer::Draw(Batcher& batcher) {
    // A sprite is whole before a renderer can hold it.
    const Sprite* sprite = _sprite.Held();
    if (!sprite || _tint.a == 0) return;
    batcher.SetState(&sprite->GetTexture(), Look());
    if (sprite->Layout().Opaque && _tint.a == 255 && CoversMuchOf(batcher.View())) batcher.PromiseOpaque();

    const Transform& transform = GetSceneObject().WorldTransform();
    if (_size) {
        const std::uint32_t version = GetSceneObject().TransformVersion();
        // A field, the placement or the sprite may have changed; an empty result is kept too, and
        // is not cut again.
        if (!_stretchedHold || version != _stretchedVersion || sprite != _stretchedSprite) {
            _stretched.clear();
            batcher.AddStretched(transform, _area, *sprite, _stretch, 1 / sprite->Layout().PixelsPerUnit,
                                 _tint, &_stretched);
            if (!_stretched.empty()) {
                _stretchedArea = {_stretched[0].Position, _stretched[0].Position};
                for (const Vertex& corner : _stretched)
                    _stretchedArea = _stretchedArea.Including(corner.Position);
            }
            _stretchedVersion = version;
            _stretchedSprite = sprite;
            _stretchedHold = true;
        } else if (!_stretched.empty()) {
            // Four vertices make a quad, so 36 kept vertices ask for 9 quads.
            std::ranges::copy(_stretched, batcher.AddQuads(_stretched.size() / 4, _stretchedArea).begin());
        }
    } else if (!sprite->Layout().Patches.empty() && (!Look() || Look()->GetShader().IsPlain())) {
        DrawPatches(batcher, *sprite);
    } else {
        batcher.AddQuad(transform, _area, sprite->Uv(), _tint);
    }
}

void SpriteRenderer::DrawPatches(Batcher& batcher, const Sprite& sprite) const {
    // A patch is given in fractions of the whole: 0.25 to 0.5 of a span from 2 to 6 is 3 to 4. The
    // area and the texture coordinates are cut alike, so the picture stays in place.
    const auto partOf = [](const Bounds& whole, const Bounds& patch) {
        return Bounds{whole.min + whole.Size() * patch.min, whole.min + whole.Size() * patch.max};
    };
    for (const Bounds& patch : sprite.Layout().Patches) {
        batcher.AddQuad(GetSceneObject().WorldTransform(), partOf(_area, patch), partOf(sprite.Uv(), patch),
                        _tint);
    }
}

void SpriteRenderer::Describe(Fields& fields) {
    fields.Optional("Sprite", _sprite);
    fields.Optional("Color", _color);
    fields.Optional("FlipX", _flipX);
    fields.Optional("FlipY", _flipY);
    fields.Optional("Size", _size);
    fields.Optional("Stretch", _stretch);
    Renderer::Describe(fields);
}

} // namespace Saltwake::Engine
