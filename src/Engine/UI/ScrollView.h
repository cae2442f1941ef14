#pragma once

#include "Engine/UI/Theme.h"
#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

enum class ScrollDirection { Vertical, Horizontal, Both };
SALTWAKE_ENUM_NAMES(ScrollDirection, Vertical, Horizontal, Both)

/// What the edges of the content do: give a little, stop it dead, or nothing, as for a map.
enum class ScrollLimits { Elastic, Hard, None };
SALTWAKE_ENUM_NAMES(ScrollLimits, Elastic, Hard, None)

/// Clips the objects below it and lets the player move one of them, the content, by dragging, by
/// the wheel or by the thumb that it paints along its edge. The content is the first child unless
/// "Content" names another; without a "Rect" of its own it grows with its layout.
///
/// A disabled view stays where it is and goes on clipping.
class ScrollView final : public UIElement {
public:
    ScrollView();
    ~ScrollView() override;

    UIRect& Content() const { return *_content; }
    void SetContent(UIRect& content) { _content = &content; }

    /// (0, 1) shows the top left of the content and (1, 0) the bottom right.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    /// Scrolls as little as it takes to show a rectangle of the content.
    void Reveal(const UIRect& target);

    void Paint(UIPainter& painter) override;
    bool PaintsOverChildren() const override { return true; }
    /// Its thumb follows the content.
    bool IsSteady() const override { return false; }
    bool BlocksPointer() const override { return true; }
    bool Takes(PointerEventKind kind) const override;
    /// Also takes the drags and the wheel that a trigger inside has swallowed.
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void OnAttach() override;
    void OnLoaded() override;
    void OnLateUpdate() override;
    void OnElementDisabled() override;

private:
    // The offset is how far the view has moved into the content, rightwards and downwards.
    Vector2 Offset() const;
    Vector2 Range() const;
    Vector2 Limited(Vector2 offset) const;
    void MoveTo(Vector2 offset);
    bool Scrolls(int axis) const;
    /// `rect` in this view's own space.
    Bounds InView(const UIRect& rect) const;
    bool HasThumb(int axis) const;
    Bounds ThumbArea(int axis) const;

    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void TurnWheel(Vector2 notches);
    void Coast(float seconds);

    struct Grip {
        Vector2 Pointer;
        Vector2 Offset;
        /// How far the view moves for one unit of the pointer.
        Vector2 Gearing;
        bool IsOnThumb = false;
    };

    ScrollDirection _direction = ScrollDirection::Vertical;
    Weak<UIRect> _content;
    Ref<Sprite> _thumb;
    ScrollLimits _limits = ScrollLimits::Elastic;
    std::optional<Grip> _grip;
    Vector2 _velocity;
    Vector2 _lastOffset;
};

} // namespace Saltwake::Engine
