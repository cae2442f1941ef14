/*
 * Shows a sprite whole, cut straight from one side, or as a sector that turns about the centre.
 * The setters mark a change only when a value differs, and a sprite of another size also
 * invalidates the layout. `PaintContent` finds the picture's area first, then picks the way to
 * draw by the fill amount and direction.
 */
#include "Engine/UI/Image.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/UIPainter.h"

namespace Saltwake::Engine {

Image::Image() = default;
Image::~Image() = default;

void Image::SetSprite(Ref<Sprite> sprite) {
    const auto sizeOf = [](const Sprite* of) { return of ? of->NativeSize() : Vector2(); };
    // Both comparisons need the old sprite, so it is replaced last.
    if (sizeOf(sprite) != sizeOf(_look.Picture)) GetRect().InvalidateContent();
    if (sprite != _look.Picture) MarkChanged();
    _look.Picture = std::move(sprite);
}

void Image::SetFillAmount(float amount) {
    amount = Math::Clamp01(amount);
    if (amount != _fill) MarkChanged();
    _fill = amount;
}

void Image::SetColor(Color color) {
    if (color != _look.Tint) MarkChanged();
    _look.Tint = color;
}

void Image::SetNativeSize() {
    if (_look.Picture) GetRect().SetSizeAroundPivot(_look.Picture->NativeSize());
}

LayoutSize Image::Measure(LayoutAxis axis) {
    if (!_look.Picture) return {};
    // The outset is taken off here because `PictureArea` adds it again around the rectangle.
    const float length = Along(_look.Picture->NativeSize(), axis) - _look.Outset.Total(axis);
    return {_look.KeepsAspect ? length : 0, length};
}

Bounds Image::PictureArea() const {
    const Bounds area = _look.Outset.Grow(GetRect().Area());
    if (!_look.KeepsAspect) return area;
    const Vector2 native = _look.Picture->NativeSize();
    const Vector2 ratio = area.Size() / native;
    // The smaller ratio makes the whole picture fit: 100 by 50 in an area of 200 by 200 has ratios
    // 2 and 4, and becomes 200 by 100 in the middle. Needs a sprite.
    return Bounds::FromCenter(area.Center(), native * std::min(ratio.x, ratio.y));
}

void Image::PaintContent(UIPainter& painter) {
    if (!_look.Picture || _fill <= 0) return;
    if (_isAdditive) painter.SetAdditive();
    const Bounds area = PictureArea();
    if (_fill >= 1) painter.DrawSprite(*_look.Picture, area, _look.Tint);
    else if (_fillFrom >= FillFrom::Clockwise) PaintSector(painter, area);
    else painter.DrawSprite(*_look.Picture, area, _look.Tint, FilledPart(area));
}

Bounds Image::FilledPart(const Bounds& area) const {
    const int axis = _fillFrom == FillFrom::Left || _fillFrom == FillFrom::Right ? 0 : 1;
    // Filled to 0.25 from the left, an area 200 wide loses 150 at its right and keeps 50.
    const float missing = area.Size()[axis] * (1 - _fill);
    Bounds part = area;
    if (_fillFrom == FillFrom::Left || _fillFrom == FillFrom::Bottom) part.max[axis] -= missing;
    else part.min[axis] += missing;
    return part;
}

void Image::PaintSector(UIPainter& painter, const Bounds& area) const {
    const Bounds& uv = _look.Picture->Uv();
    const float turn = _fillFrom == FillFrom::Clockwise ? -1 : 1;
    const auto onEdge = [&](float angle) -> UIPainter::Point {
        const Vector2 ray = Math::DirectionOf(90 + turn * angle);
        // Dividing by the larger component moves the point from the circle to the edge of a
        // square, so 45 degrees lands on a corner. The same reach is used for position and
        // texture, which keeps them matched.
        const Vector2 reach = ray / std::max(std::abs(ray.x), std::abs(ray.y));
        return {area.Center() + reach * area.Extents(), uv.Center() + reach * uv.Extents()};
    };

    // One shape for each quarter: the centre, the middle of an edge, a corner, the next middle.
    const float end = _fill * 360;
    // A fill of 0.6 ends at 216 degrees and takes three shapes. In the last, both outer points
    // after 180 are held at 216, so it shrinks to a triangle.
    for (float start = 0; start < end; start += 90) {
        const UIPainter::Point points[] = {{area.Center(), uv.Center()},
                                           onEdge(start),
                                           onEdge(std::min(start + 45, end)),
                                           onEdge(std::min(start + 90, end))};
        painter.DrawShape(&_look.Picture->GetTexture(), points, _look.Tint);
    }
}

void Image::Describe(Fields& fields) {
    _look.Describe(fields);
    fields.Optional("Fill", _fill);
    fields.Optional("FillFrom", _fillFrom);
    fields.Optional("Additive", _isAdditive);
    Graphic::Describe(fields);
}

} // namespace Saltwake::Engine
