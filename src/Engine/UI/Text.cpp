/*
 * Puts a caption into a UI rectangle. Setters pass their change to the caption, and those that can
 * alter the text's size also invalidate the rectangle's content, so that it is measured again.
 * Questions from outside go through Block, which brings the layout up to date first, while Measure
 * and PaintContent use the caption's block directly.
 */
#include "Engine/UI/Text.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/UIPainter.h"

namespace Saltwake::Engine {

void Text::SetText(std::string_view text) {
    if (_caption.SetText(text)) GetRect().InvalidateContent();
}

void Text::SetKey(std::string key) {
    if (_caption.SetKey(std::move(key))) GetRect().InvalidateContent();
}

void Text::SetComposed(std::function<std::string()> compose) {
    if (_caption.SetComposed(std::move(compose))) GetRect().InvalidateContent();
}

void Text::SetFormat(const TextFormat& format) {
    if (format == Format()) return;
    _caption.EditLook().Format = format;
    GetRect().InvalidateContent();
}

void Text::SetAlignment(Alignment alignment) {
    // Alignment moves the lines without altering their size, so this only marks a change and
    // leaves the measured content valid.
    MarkChanged();
    _caption.EditLook().Format.Align = alignment;
}

TextBlock& Text::Block() {
    GetRect().RefreshLayout();
    TextBlock& block = _caption.Block();
    block.SetBox(GetRect().Size());
    return block;
}

float Text::PreferredHeight() {
    TextBlock& block = Block();
    return block.PreferredHeight(GetRect().Size().x);
}

std::optional<std::string> Text::LinkAt(Vector2 point) {
    TextBlock& block = Block();
    const Bounds area = GetRect().Area();
    // Makes the point relative to the corner with the least x and the greatest y, so y is 0 or
    // less inside the rectangle.
    return block.LinkAt(GetRect().WorldToLocal(point) - Vector2(area.min.x, area.max.y));
}

LayoutSize Text::Measure(LayoutAxis axis) {
    // Block() would refresh the layout in the middle of a measurement, so the caption is asked
    // directly.
    TextBlock& block = _caption.Block();
    if (axis == LayoutAxis::Horizontal) return {0, block.PreferredWidth()};
    const float height = block.PreferredHeight(GetRect().Size().x);
    // With Size 30 and MinSize 15, a preferred height of 60 gives a least height of 30. The cap at
    // 1 keeps the least from exceeding the preferred when MinSize is the larger.
    const TextFormat& format = Format();
    // A text that can shrink may be asked to.
    return {format.MinSize > 0 ? height * std::min(1.0f, format.MinSize / format.Size) : height, height};
}

void Text::PaintContent(UIPainter& painter) {
    painter.DrawText(_caption.Block(), GetRect().Area(), GetColor(), _maxVisibleCharacters);
}

void Text::Describe(Fields& fields) {
    _caption.Describe(fields);
    fields.Optional("MaxVisibleCharacters", _maxVisibleCharacters);
    fields.Optional("Blocks", _blocksPointer);
    Graphic::Describe(fields);
}

void Text::OnAttach() {
    Graphic::OnAttach();
    _caption.EditLook() = Theme::Current().GetText("Body");
}

void Text::OnElementFieldChanged(const void* field) {
    // Neither the tint nor the character limit changes the size, so both skip the new measurement.
    if (field == &_caption.Look().Tint || field == &_maxVisibleCharacters) return;
    _caption.EditLook();
    GetRect().InvalidateContent();
}

} // namespace Saltwake::Engine
