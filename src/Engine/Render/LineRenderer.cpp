/*
 * Turns a list of points into a ribbon of quads. Drawing first cuts the path into ribs, which hold
 * a centre, a mitred offset to the left and the distance from the start, and then fills the
 * stretch between two neighbouring ribs, either plain or with the sprite's picture. Both ways get
 * their vertices from VertexAt, which blends width and colour by the share of the whole length, so
 * the last rib must be known before the first quad is laid.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Saltwake::Engine {
namespace {

/// How many widths a sharp corner may jut out.
constexpr float MaxMitre = 2;
constexpr float MaxRepeats = 1024;

void AddQuad(Batcher& batcher, const std::array<Vertex, 4>& corners) {
    std::ranges::copy(corners, batcher.AddQuads(1).begin());
}

} // namespace

LineRenderer::LineRenderer() = default;
LineRenderer::~LineRenderer() = default;

void LineRenderer::SetWidths(float start, float end) {
    _startWidth = start;
    _endWidth = end;
}

Bounds LineRenderer::WorldBounds() const {
    const Bounds path =
        BoundsOf(_inWorldSpace ? Transform() : GetSceneObject().WorldTransform(), BoundsOf(_points));
    // Half the greater width, times the furthest that a mitre may jut out: widths of 0.1 and 0.3
    // give a margin of 0.3.
    const float margin = std::max(StartWidth(), EndWidth()) * MaxMitre / 2;
    return {path.min - margin, path.max + margin};
}

void LineRenderer::Ribs(std::vector<Rib>& ribs) const {
    ribs.clear();
    for (const Vector2& point : _points) {
        const Vector2 center = _inWorldSpace ? point : GetSceneObject().WorldTransform().Apply(point);
        if (ribs.empty()) {
            ribs.push_back({center});
            continue;
        }
        Rib& last = ribs.back();
        const Vector2 left = Math::Normalized(LeftOf(center - last.Center));
        // A point on top of the one before gives no direction and is dropped. A line whose points
        // all coincide ends with one rib and draws nothing.
        if (left == Vector2()) continue;
        const Vector2 mitre = Math::Normalized(last.Left + left);
        // At a right-angled turn the dot product is about 0.71, so the offset grows to 1.41 and
        // both segments keep their width. Below a dot product of 0.5 the cap holds it at 2.
        last.Left = mitre / std::max(glm::dot(mitre, left), 1 / MaxMitre);
        // Until another point bends it, a rib keeps the plain left of its own segment, which is
        // what the end of the line needs.
        ribs.push_back({center, left, last.Distance + glm::distance(center, last.Center)});
    }
}

/// `side` is 1 on the left edge and -1 on the right.
Vertex LineRenderer::VertexAt(const Rib& rib, float length, float side, float extraWidth) const {
    const float along = rib.Distance / length;
    // A line thinner than the pixel that DrawPlain takes off would otherwise turn its core inside
    // out.
    const float width = std::max(Math::Lerp(StartWidth(), EndWidth(), along) + extraWidth, 0.0f);
    return {rib.Center + rib.Left * side * width / 2.0f,
            {},
            Pixel::Premultiplied(Math::Lerp(StartColor(), EndColor(), along)),
            Vertex::LocalOf(along),
            Vertex::LocalOf(side)};
}

void LineRenderer::Draw(Batcher& batcher) {
    std::vector<Rib>& ribs = _ribs;
    Ribs(ribs);
    batcher.SetState(_sprite ? &_sprite->GetTexture() : nullptr, Look());
    for (std::size_t index = 1; index < ribs.size(); ++index) {
        if (_sprite) DrawPictured(batcher, ribs[index - 1], ribs[index], ribs.back().Distance);
        else DrawPlain(batcher, ribs[index - 1], ribs[index], ribs.back().Distance);
    }
}

/// The edges fade over one pixel, since nothing else would smooth them.
void LineRenderer::DrawPlain(Batcher& batcher, const Rib& from, const Rib& to, float length) const {
    // The world height of one pixel: 0.01 for a view 10 units high on 1000 rows. The core loses
    // half of it on either side and the rim gains half, so the fade is centred on the true edge.
    const float pixel = batcher.View().Height() / Screen::Size().y;
    const auto core = [&](const Rib& rib, float side) { return VertexAt(rib, length, side, -pixel); };
    const auto rim = [&](const Rib& rib, float side) {
        Vertex vertex = VertexAt(rib, length, side, pixel);
        vertex.Tint = {};
        return vertex;
    };
    AddQuad(batcher, {core(from, -1), core(to, -1), core(to, 1), core(from, 1)});
    for (const float side : {-1.0f, 1.0f})
        AddQuad(batcher, {core(from, side), core(to, side), rim(to, side), rim(from, side)});
}

void LineRenderer::DrawPictured(Batcher& batcher, const Rib& from, const Rib& to, float length) const {
    // A tiled picture repeats at its own width unless that would take more than MaxRepeats over
    // the line; the floor also keeps a sprite without width from giving a period of zero.
    const float period =
        _stretch == Stretch::Tiled ? std::max(_sprite->LocalBounds().Width(), length / MaxRepeats) : length;
    const Bounds& uv = _sprite->Uv();
    // Repeats count from the start of the line, so the picture runs on across ribs. With a period
    // of 1, a segment from 0.7 to 2.2 is cut at 1 and 2, and its first quad starts at 0.7 of the
    // picture.
    for (float repeat = std::floor(from.Distance / period); repeat * period < to.Distance; ++repeat) {
        const auto corner = [&](float end, float side) {
            const float distance = Math::Clamp((repeat + end) * period, from.Distance, to.Distance);
            const float share = Math::InverseLerp(from.Distance, to.Distance, distance);
            Vertex vertex = VertexAt(
                {Math::Lerp(from.Center, to.Center, share), Math::Lerp(from.Left, to.Left, share), distance},
                length, side);
            vertex.Uv = uv.min + uv.Size() * Vector2(distance / period - repeat, side > 0 ? 1 : 0);
            return vertex;
        };
        AddQuad(batcher, {corner(0, -1), corner(1, -1), corner(1, 1), corner(0, 1)});
    }
}

void LineRenderer::Describe(Fields& fields) {
    fields.Optional("Points", _points);
    fields.Optional("WorldSpace", _inWorldSpace);
    fields.Optional("Width", _startWidth);
    fields.Optional("EndWidth", _endWidth);
    fields.Optional("Color", _startColor);
    fields.Optional("EndColor", _endColor);
    fields.Optional("Sprite", _sprite);
    fields.Optional("Stretch", _stretch);
    Renderer::Describe(fields);
}

} // namespace Saltwake::Engine
