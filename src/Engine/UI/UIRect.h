#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Placement.h"

#include <memory>

namespace Saltwake::Engine {

class Canvas;
class LayoutGroup;
class UIElement;
struct PaintRecord;

/// The rectangle of a UI object, "Rect" in templates. It hangs between two anchors in its parent's
/// rectangle and sets its object's position, which is that of its pivot; y points up. Every object
/// under a rectangle gets one.
///
/// Anchors take effect at once. Layouts and sizes that follow content are brought up to date once
/// a frame, and only where something has changed; `RefreshLayout` does it sooner.
class UIRect final : public Component, public PositionDriver {
public:
    UIRect();
    ~UIRect() override;

    static UIRect* Find(const SceneObject& object) {
        return static_cast<UIRect*>(object.GetPositionDriver());
    }
    /// Adds one when the object has none.
    static UIRect& Of(SceneObject& object);
    UIRect* Parent() const;

    /// Sets anchors, pivot, position and sizing, as a template's shorthand does.
    void SetPlacement(const Placement& placement);

    // Anchors are fractions of the parent and the pivot is one of the rectangle, from the lower left.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    /// The pivot's offset from its place between the anchors.
    Vector2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vector2 position);
    /// How much larger it is than the space between its anchors: its size, when they coincide.
    Vector2 SizeDelta() const { return _sizeDelta; }
    /// A side that this changes no longer follows its content.
    void SetSizeDelta(Vector2 sizeDelta);
    /// From the lower-left anchor to the lower-left corner.
    Vector2 OffsetMin() const { return _position - _sizeDelta * _pivot; }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return _size; }
    /// Whatever the anchors.
    void SetSize(Vector2 size);
    /// Also draws the anchors together, so that the parent no longer stretches it.
    void SetSizeAroundPivot(Vector2 size);
    /// In the object's own space, whose origin is the pivot.
    Bounds Area() const { return Bounds::FromCorner(-_pivot * _size, _size); }

    // On a screen canvas, world units are the screen's pixels.

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> WorldCorners() const;
    Bounds WorldBounds() const;
    Vector2 WorldToLocal(Vector2 point) const;
    bool ContainsWorldPoint(Vector2 point) const { return Area().Contains(WorldToLocal(point)); }

    Sizing GetSizing(LayoutAxis axis) const { return _sizing[static_cast<int>(axis)]; }
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignores);
    /// The layout that places its children, if one does.
    LayoutGroup* OwnLayout() const;
    /// The layout that places this rectangle, if one does.
    LayoutGroup* PlacingLayout() const;

    /// What it asks of a layout. The height is for its present width.
    LayoutSize Measure(LayoutAxis axis);
    /// Lays out now whatever is waiting for it around and below this rectangle.
    void RefreshLayout();
    /// For elements: the size of what they show, or the way they arrange it, has changed.
    void InvalidateContent();
    /// How many times this process has measured or arranged a rectangle.
    static int LayoutCount();
    /// Grows whenever a rectangle that stops the pointer may have moved, turned or changed its size, by
    /// itself or with an object above it, as a panel that slides or grows does. It stands still while
    /// nothing of the kind moves, so that a still mouse looks again only then at what it hovers.
    static int PointerPlacement();

    /// For elements: what this rectangle or one below it paints may have changed. A rectangle of a
    /// screen's panel that nothing below has marked since its last frame is laid as it was painted then.
    void MarkChanged() {
        for (UIRect* rect = this; rect && !rect->_changed; rect = rect->Parent()) rect->_changed = true;
    }

    /// The canvas on this very object, if there is one.
    Canvas* GetCanvas() const { return _canvas; }
    /// In the order of the object's components. Destroyed ones are empty.
    const std::vector<Weak<UIElement>>& Elements() const { return _elements; }

    void Describe(Fields& fields) override;
    void OnAttach() override;
    void OnLoaded() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnFieldChanged(const void* field) override;
    void OnPositionAssigned() override;
    void OnTransformChanged() override;

private:
    friend class Canvas;
    friend class DrawList;
    friend class LayoutGroup;
    friend class UIElement;

    Bounds AnchorArea() const;
    void Resolve();
    void OnResized(Vector2 oldSize);
    void MarkPlacementChanged() const;
    void FixChangedSides(Vector2 oldSizeDelta);

    LayoutSize MeasureContent(LayoutAxis axis);
    void InvalidatePlacingLayout();
    void MarkPending();
    void UpdateLayout();
    void FitContent(LayoutAxis axis);
    void Arrange(LayoutAxis axis);
    void Place(LayoutAxis axis, float offset, float length);

    /// As the template gave it.
    std::optional<Placement> _placement;
    Vector2 _anchorMin{0};
    Vector2 _anchorMax{1};
    Vector2 _pivot{0.5f};
    Vector2 _position;
    Vector2 _sizeDelta;
    Vector2 _minSize;
    Vector2 _maxSize{Math::Infinity};
    std::array<Sizing, 2> _sizing{};
    /// The fixed length or the share that it asks for, whatever a layout has made of it since.
    Vector2 _request;
    bool _ignoresLayout = false;

    Vector2 _size;
    Vector2 _resolvedPivot{0.5f};
    Vector2 _resolvedSizeDelta;
    /// The screen's size, while this is the rectangle of a root canvas.
    std::optional<Vector2> _imposedSize;
    std::array<std::optional<LayoutSize>, 2> _contentSize;
    std::array<bool, 2> _isArranged{};
    /// This rectangle or one below it waits for layout. The parent of an active one is pending too.
    bool _isPending = true;
    /// Something here or below has changed since the rectangle was last listed for the screen.
    mutable bool _changed = true;
    Weak<Canvas> _canvas;
    Weak<LayoutGroup> _layout;
    std::vector<Weak<UIElement>> _elements;
    /// For a panel of the screen and each rectangle in it: what it painted the last time, while nothing
    /// has changed.
    mutable std::unique_ptr<PaintRecord> _kept;
};

} // namespace Saltwake::Engine
