/*
 * Collects widgets while the tools declare them, then shows that list until the next pass replaces
 * it. Pointer hits are looked up in the list on show, because the new one is still being built
 * when `OnGuiBegin` settles the click. Widgets in a window flow through `_room`, which shrinks
 * from the top as rows are placed, while `_clip` bounds what can be seen and hit. Text blocks are
 * cached between passes, and the widgets only point to them.
 */
#include "Engine/UI/ImmediateGui.h"

#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Theme.h"
#include "Engine/UI/UIPainter.h"

#include <algorithm>

namespace Saltwake::Engine {

namespace {

constexpr float Gap = 4;
constexpr float WindowPadding = 12;
constexpr float TitleHeight = 36;
constexpr Vector2 ButtonPadding{12, 8};
constexpr float WheelStep = 96;

/// Between y up and y down, either way.
Vector2 Flipped(Vector2 point) {
    return {point.x, Screen::Size().y - point.y};
}

Bounds Flipped(const Bounds& area) {
    // Flipping swaps top and bottom, so the corners are rebuilt: on a screen 1080 high, y from 100
    // to 150 becomes 930 to 980.
    return {Flipped(Vector2(area.min.x, area.max.y)), Flipped(Vector2(area.max.x, area.min.y))};
}

Bounds AreaOf(GuiRect rect) {
    return Bounds::FromCorner({rect.X, rect.Y}, {rect.Width, rect.Height});
}

} // namespace

ImmediateGui::ImmediateGui() = default;
ImmediateGui::~ImmediateGui() = default;

void ImmediateGui::OnGuiBegin() {
    _clicked.reset();
    if (Input::WasPointerPressed()) {
        _pressed = ButtonAtPointer();
        _pressPoint = Flipped(Input::PointerPosition());
    } else if (!Input::IsPointerHeld()) {
        // A click counts only if the pointer is released over the button it was pressed on.
        // `_pressed` is cleared after this comparison.
        if (Input::WasPointerReleased() && _pressed == ButtonAtPointer()) _clicked = _pressed;
        _pressed.reset();
    }
    _buttonCount = 0;
    _room = _clip = {{}, Screen::Size()};
    _row.reset();
}

void ImmediateGui::OnGuiEnd() {
    // The old list goes before unused texts are erased, since its widgets may point to them. Those
    // in the new list were marked as used when made.
    _shown = std::exchange(_declared, {});
    std::erase_if(_texts, [](const auto& entry) { return !entry.second.IsUsed; });
    for (auto& [key, text] : _texts) text.IsUsed = false;
}

ImmediateGui::Widget ImmediateGui::Make(Kind kind, Bounds area, std::string_view text,
                                        const GuiOptions& options) {
    // A map keeps its entries in place as others come and go, so widgets can hold pointers to the
    // blocks. Colour is no part of the key, as it is given only when painting.
    const auto [entry, isNew] = _texts.try_emplace({kind, options.FontSize, std::string(text)});
    CachedText& cached = entry->second;
    cached.IsUsed = true;
    if (isNew) {
        TextFormat format = Theme::Current().GetText("Body").Format;
        format.Size = options.FontSize;
        format.MinSize = kind == Kind::Button ? options.FontSize / 2 : 0;
        format.Align = kind == Kind::Button ? Alignment{} : Alignment{0, 0};
        format.ReadsTags = false;
        cached.Block.SetFormat(format);
        cached.Block.SetText(text);
    }
    // Each button takes a number even if it is clipped away later, so scrolling does not renumber
    // the others.
    return {kind, area, _clip, &cached.Block, options, kind == Kind::Button ? _buttonCount++ : -1};
}

bool ImmediateGui::WasClicked(const Widget& button) {
    // Both must match, so that a button which moves into another's place in the order does not
    // take its click unless it has the same text.
    return _clicked && _clicked->first == button.Serial && _clicked->second == button.Text->Text();
}

void ImmediateGui::Show(const Widget& widget) {
    // What lies wholly outside its clip is neither painted nor hit.
    if (widget.Clip.Overlaps(widget.Area)) _declared.push_back(widget);
}

bool ImmediateGui::Button(GuiRect rect, std::string_view text, GuiOptions options) {
    const Widget button = Make(Kind::Button, AreaOf(rect), text, options);
    Show(button);
    return WasClicked(button);
}

void ImmediateGui::Window(GuiRect rect, std::string_view title, FunctionRef<void()> body) {
    const Bounds area = AreaOf(rect);
    const Bounds inside{area.min + WindowPadding, area.max - WindowPadding};
    Show({Kind::Panel, area, _clip});
    Show(Make(Kind::Label, inside, title, {}));

    const Bounds outerRoom = std::exchange(_room, {inside.min + Vector2(0, TitleHeight), inside.max});
    // `_room` already holds the body's area here, so the body is clipped to it and cannot cover
    // the title. Both are put back afterwards.
    const Bounds outerClip = std::exchange(_clip, _room);
    body();
    _room = outerRoom;
    _clip = outerClip;
}

bool ImmediateGui::Button(std::string_view text, GuiOptions options) {
    const Widget button = Make(Kind::Button, {}, text, options);
    Flow(button);
    return WasClicked(button);
}

void ImmediateGui::Label(std::string_view text, GuiOptions options) {
    Flow(Make(Kind::Label, {}, text, options));
}

void ImmediateGui::Flow(const Widget& widget) {
    if (_row) _row->push_back(widget);
    else PlaceRow({widget});
}

void ImmediateGui::Row(FunctionRef<void()> body) {
    // A row within a row adds its widgets to the outer one.
    if (_row) return body();
    _row.emplace();
    body();
    PlaceRow(*std::exchange(_row, std::nullopt));
}

void ImmediateGui::PlaceRow(std::vector<Widget> row) {
    const auto paddingOf = [](const Widget& widget) {
        return widget.Type == Kind::Button ? 2.0f * ButtonPadding : Vector2();
    };
    const auto ownWidth = [&](const Widget& widget) {
        return widget.Text->PreferredWidth() + paddingOf(widget).x;
    };

    // One gap is added in advance because the loop takes one for each widget, though the last
    // needs none. In a room of 276, a fixed button of 60 and two stretched ones leave 280 - 64 - 4
    // - 4 = 208, or 104 each.
    float spare = _room.Width() + Gap;
    float shares = 0;
    for (const Widget& widget : row) {
        spare -= Gap + (widget.Options.Stretches ? 0 : ownWidth(widget));
        shares += widget.Options.Stretches;
    }

    Vector2 corner = _room.min;
    for (Widget& widget : row) {
        const float width = widget.Options.Stretches ? spare / shares : ownWidth(widget);
        const Vector2 padding = paddingOf(widget);
        const float height = widget.Options.Height > 0
                                 ? widget.Options.Height
                                 : widget.Text->PreferredHeight(width - padding.x) + padding.y;
        widget.Area = Bounds::FromCorner(corner, {width, height});
        Show(widget);
        corner.x += width + Gap;
        // The tallest widget decides where the next row starts; `corner` keeps the top of this
        // one.
        _room.min.y = std::max(_room.min.y, widget.Area.max.y + Gap);
    }
}

void ImmediateGui::ScrollView(Vector2& position, float barWidth, FunctionRef<void()> body) {
    const Bounds view = _room;
    const Bounds bar{{view.max.x - barWidth, view.min.y}, view.max};
    const Bounds outerClip = std::exchange(_clip, _clip.Intersection(view));
    // The content starts above the view by the scrolled distance and has no lower end, so its full
    // height can be read from how far `_room` has moved.
    const float top = view.min.y - position.y;
    _room = {{view.min.x, top}, {bar.min.x - Gap, Math::Infinity}};
    body();
    const float contentHeight = _room.min.y - top;
    _clip = outerClip;
    // Leaves no height for widgets after the view.
    _room = {{view.min.x, view.max.y}, view.max};

    const float range = std::max(0.0f, contentHeight - view.Height());
    // The thumb is to the view as the view is to the content: a view of 200 over content of 800
    // gives 50, but never less than the bar's width.
    const float thumbLength = std::max(barWidth, view.Height() * view.Height() / (view.Height() + range));
    const Vector2 pointer = Flipped(Input::PointerPosition());
    if (view.Contains(pointer)) position.y -= Input::Wheel().y * WheelStep;
    // Tests where the press began, so a drag goes on when the pointer leaves the bar. The thumb's
    // middle follows the pointer.
    if (Input::IsPointerHeld() && bar.Contains(_pressPoint)) {
        position.y =
            range * Math::InverseLerp(bar.min.y + thumbLength / 2, bar.max.y - thumbLength / 2, pointer.y);
    }
    // The body has already run, so the new position moves the content in the next pass.
    position = {0, Math::Clamp(position.y, 0.0f, range)};
    // Content that fits needs no bar, and the division below needs a range above 0.
    if (range == 0) return;

    const float thumbTop = Math::Lerp(bar.min.y, bar.max.y - thumbLength, position.y / range);
    Show({Kind::Bar, bar, _clip});
    Show({Kind::Thumb, Bounds::FromCorner({bar.min.x, thumbTop}, {barWidth, thumbLength}), _clip});
}

const ImmediateGui::Widget* ImmediateGui::WidgetAt(Vector2 screenPoint) const {
    // Goes backwards because later widgets are painted on top. Labels are passed over, so the
    // pointer reaches the button or panel beneath them.
    for (size_t i = _shown.size(); i-- > 0;) {
        const Widget& widget = _shown[i];
        if (widget.Type != Kind::Label &&
            widget.Area.Intersection(widget.Clip).Contains(Flipped(screenPoint))) {
            return &widget;
        }
    }
    return nullptr;
}

bool ImmediateGui::Covers(Vector2 screenPoint) const {
    return WidgetAt(screenPoint) != nullptr;
}

std::optional<ImmediateGui::ButtonId> ImmediateGui::ButtonAtPointer() const {
    const Widget* widget = WidgetAt(Input::PointerPosition());
    if (!widget || widget->Type != Kind::Button) return std::nullopt;
    return ButtonId{widget->Serial, widget->Text->Text()};
}

std::optional<Vector2> ImmediateGui::FindButton(std::string_view text) const {
    for (const Widget& widget : _shown) {
        if (widget.Type == Kind::Button && widget.Text->Text() == text) {
            // The middle of the visible part, turned to y up so that it can serve as a pointer
            // position.
            return Flipped(widget.Area.Intersection(widget.Clip).Center());
        }
    }
    return std::nullopt;
}

bool ImmediateGui::ShowsText(std::string_view text) const {
    return std::ranges::any_of(_shown, [text](const Widget& widget) {
        return widget.Type == Kind::Label && widget.Text->Text() == text;
    });
}

void ImmediateGui::Paint(UIPainter& painter) {
    // In the order of `Kind`, whose value is the index.
    static constexpr std::string_view ImageStyles[] = {"", "CardSelected", "Panel", "Well", "Card"};
    for (const Widget& widget : _shown) {
        const Bounds area = Flipped(widget.Area);
        // Other widgets have the serial -1, which a pressed button never has.
        const bool isHeld = _pressed && _pressed->first == widget.Serial;
        painter.BeginElement(
            {}, area,
            {.Tint = isHeld ? ButtonLook().PressedTint : Color::White(), .Clip = Flipped(widget.Clip)}, {});

        const ImageLook look = Theme::Current().GetImage(ImageStyles[static_cast<int>(widget.Type)]);
        if (look.Picture) painter.DrawSprite(*look.Picture, area, look.Tint);
        const Vector2 padding = widget.Type == Kind::Button ? Vector2(ButtonPadding.x, 0) : Vector2();
        if (widget.Text)
            painter.DrawText(*widget.Text, {area.min + padding, area.max - padding},
                             widget.Options.TextColor);
    }
}

} // namespace Saltwake::Engine
