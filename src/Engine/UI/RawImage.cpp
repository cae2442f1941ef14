/*
 * Draws one texture over its whole rectangle, tinted with its colour, and draws nothing while it
 * has none.
 */
#include "Engine/UI/RawImage.h"

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Theme.h"
#include "Engine/UI/UIPainter.h"

namespace Saltwake::Engine {

RawImage::RawImage() = default;
RawImage::~RawImage() = default;

void RawImage::SetTexture(Ref<Texture> texture) {
    // Measure reports the texture's size, so another texture makes the measured content stale.
    // MarkChanged follows even when the texture is the same.
    if (std::exchange(_texture, texture) != texture) GetRect().InvalidateContent();
    MarkChanged();
}

Vector2 RawImage::NativeSize() const {
    // Zero without a texture, which Measure then gives as the preferred size.
    return _texture ? Vector2(_texture->Width(), _texture->Height()) : Vector2();
}

void RawImage::SetNativeSize() {
    if (_texture) GetRect().SetSizeAroundPivot(NativeSize());
}

void RawImage::PaintContent(UIPainter& painter) {
    if (_texture) painter.DrawQuad(_texture, GetRect().Area(), {{0, 0}, {1, 1}}, _color);
}

void RawImage::Describe(Fields& fields) {
    fields.Optional("Texture", _texture);
    Theme::DescribeColor(fields, "Color", _color);
    fields.Optional("Blocks", _blocksPointer);
    Graphic::Describe(fields);
}

} // namespace Saltwake::Engine
