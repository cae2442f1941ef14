/*
 * Works out where a UI rectangle lies from its anchors, pivot, position and size delta. Geometry
 * setters go through Resolve, which derives the size and the object's position and passes a
 * changed size or pivot down to the children. Layout groups and sizes that follow content wait
 * instead: changes mark the path up to the root as pending, and UpdateLayout later walks down it,
 * widths before heights. Measured sizes and finished arrangements are cached per axis until
 * InvalidateContent or a resize drops them.
 */
#include "Engine/UI/UIRect.h"

#include "Engine/Render/Batcher.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIElement.h"
#include "Engine/UI/UIPainter.h"

namespace Saltwake::Engine {

namespace {

using enum LayoutAxis;

int layoutCount = 0;
int pointerPlacement = 0;

int IndexOf(LayoutAxis axis) {
    return static_cast<int>(axis);
}

} // namespace

UIRect::UIRect() = default;
UIRect::~UIRect() = default;

UIRect& UIRect::Of(SceneObject& object) {
    // While a tree is being put together, a rectangle may be there without having attached yet.
    UIRect* rect = Find(object);
    return rect ? *rect : object.GetOrAddComponent<UIRect>();
}

UIRect* UIRect::Parent() const {
    const SceneObject* parent = GetSceneObject().Parent();
    return parent ? Find(*parent) : nullptr;
}

void UIRect::SetPlacement(const Placement& placement) {
    const Vector2 anchor{placement.Anchor.X, 1 - placement.Anchor.Y};
    const Bounds margins = placement.Inset.Shrink({});
    _pivot = placement.Pivot.value_or(anchor);
    for (const int i : {0, 1}) {
        const Placement::Extent& extent = placement.Extents[i];
        const bool spans = extent.Kind == Sizing::Default || extent.Kind == Sizing::Stretch;
        const float span = spans ? extent.Fraction : 0;
        // A side that spans half of the parent gets anchors 0.25 and 0.75 at anchor 0.5, and 0.5
        // and 1 at anchor 1. Without a span the two coincide.
        _anchorMin[i] = anchor[i] * (1 - span);
        _anchorMax[i] = _anchorMin[i] + span;
        _sizeDelta[i] = spans ? margins.Size()[i] : extent.Amount;
        _position[i] = Math::Lerp(margins.min[i], margins.max[i], spans ? _pivot[i] : anchor[i]);
        _sizing[i] = extent.Kind;
        _request[i] = extent.Amount;
    }
    _position += placement.Offset;
    _minSize = placement.MinSize;
    _maxSize = placement.MaxSize;
    SetIgnoresLayout(placement.IgnoresLayout);
    Resolve();
    InvalidatePlacingLayout();
    MarkPending();
}

void UIRect::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Resolve();
}

void UIRect::SetPivot(Vector2 pivot) {
    if (std::exchange(_pivot, pivot) == pivot) return;
    Resolve();
    InvalidatePlacingLayout();
}

void UIRect::SetAnchoredPosition(Vector2 position) {
    _position = position;
    Resolve();
}

void UIRect::SetSizeDelta(Vector2 sizeDelta) {
    FixChangedSides(std::exchange(_sizeDelta, sizeDelta));
}

void UIRect::SetOffsets(Vector2 min, Vector2 max) {
    _position = min + (max - min) * _pivot;
    SetSizeDelta(max - min);
}

void UIRect::SetSize(Vector2 size) {
    SetSizeDelta(size - AnchorArea().Size());
}

void UIRect::SetSizeAroundPivot(Vector2 size) {
    // Both anchors meet where the pivot's fraction falls between them, so the pivot stays put: 0
    // and 1 with pivot 0.25 both become 0.25.
    _anchorMin = _anchorMax = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    SetSizeDelta(size);
}

void UIRect::FixChangedSides(Vector2 oldSizeDelta) {
    // Resolving comes first because the request takes the size after its limits: with joined
    // anchors, a delta of 50 under a minimum of 80 asks for 80.
    Resolve();
    for (const int i : {0, 1}) {
        if (_sizeDelta[i] == oldSizeDelta[i]) continue;
        _sizing[i] = Sizing::Fixed;
        _request[i] = _size[i];
        InvalidatePlacingLayout();
    }
}

std::array<Vector2, 4> UIRect::WorldCorners() const {
    const Transform& transform = GetSceneObject().WorldTransform();
    const auto [min, max] = Area();
    return {transform.Apply(min), transform.Apply(Vector2(min.x, max.y)), transform.Apply(max),
            transform.Apply(Vector2(max.x, min.y))};
}

Bounds UIRect::WorldBounds() const {
    return BoundsOf(GetSceneObject().WorldTransform(), Area());
}

Vector2 UIRect::WorldToLocal(Vector2 point) const {
    return GetSceneObject().WorldTransform().Inverse().Apply(point);
}

Bounds UIRect::AnchorArea() const {
    const UIRect* parent = Parent();
    if (!parent) return {};
    // The parent's pivot is the origin here: anchors 0 and 1 in a parent 200 wide with pivot 0.5
    // give -100 to 100.
    return {(_anchorMin - parent->_pivot) * parent->_size, (_anchorMax - parent->_pivot) * parent->_size};
}

void UIRect::Resolve() {
    SceneObject& object = GetSceneObject();
    const Vector2 oldSize = _size;
    if (_imposedSize) {
        // An imposed size skips anchors and limits and leaves the object's position alone.
        _size = *_imposedSize;
    } else {
        const Bounds anchors = AnchorArea();
        _size = glm::max(glm::min(anchors.Size() + _sizeDelta, _maxSize), _minSize);
        const Vector3 position{anchors.min + anchors.Size() * _pivot + _position, object.LocalPosition().z};
        if (position != object.LocalPosition()) object.DriveLocalPosition(position);
    }
    _resolvedSizeDelta = _sizeDelta;

    // Children's anchors depend only on this size and pivot, so a mere move ends here. The
    // exchange stands first so that the pivot is recorded even when the size differs.
    if (std::exchange(_resolvedPivot, _pivot) == _pivot && _size == oldSize) return;
    MarkChanged();
    MarkPlacementChanged();
    for (const Ref<SceneObject>& child : object.Children()) {
        if (UIRect* rect = Find(*child)) rect->Resolve();
    }
    OnResized(oldSize);
}

void UIRect::OnTransformChanged() {
    MarkChanged();
    MarkPlacementChanged();
}

void UIRect::MarkPlacementChanged() const {
    // Only where the pointer could stop: what merely paints may move every frame at no cost to the mouse.
    for (const Weak<UIElement>& element : _elements) {
        if (element && element->TakesPart() && element->BlocksPointer()) {
            ++pointerPlacement;
            return;
        }
    }
}

void UIRect::OnResized(Vector2 oldSize) {
    if (_size.x != oldSize.x) {
        // Height may depend on width, so a new width drops the measured height; the measured width
        // stays valid.
        _contentSize[IndexOf(Vertical)].reset();
        _isArranged[IndexOf(Horizontal)] = false;
    }
    _isArranged[IndexOf(Vertical)] = false;
    if (OwnLayout() || GetSizing(Vertical) == Sizing::Content) MarkPending();
}

void UIRect::Describe(Fields& fields) {
    fields.Optional("Place", _placement);
    if (fields.IsLoading() && _placement) {
        // Before anything is read, the position is the one that the node itself was given.
        _placement->Offset += _position;
        SetPlacement(*_placement);
    }
    if (!fields.IsLoading()) {
        fields.Optional("WidthSizing", _sizing[0]);
        fields.Optional("HeightSizing", _sizing[1]);
        fields.Optional("Request", _request);
        fields.Optional("MinSize", _minSize);
        fields.Optional("MaxSize", _maxSize);
        fields.Optional("IgnoresLayout", _ignoresLayout);
    }
    fields.Optional("AnchorMin", _anchorMin);
    fields.Optional("AnchorMax", _anchorMax);
    fields.Optional("Pivot", _pivot);
    fields.Optional("Position", _position);
    fields.Optional("Size", _sizeDelta);
    // A placement above has already resolved its size delta, so a side becomes fixed only where
    // "Size" changes it.
    if (fields.IsLoading()) FixChangedSides(_resolvedSizeDelta);
}

void UIRect::OnAttach() {
    // Read before the first Resolve, which replaces the object's position with one derived from
    // the anchors.
    _position = GetSceneObject().LocalPosition();
    GetSceneObject().SetPositionDriver(this);
    Resolve();
    for (const Ref<SceneObject>& child : GetSceneObject().Children()) Of(*child);
}

void UIRect::OnLoaded() {
    Resolve();
}

void UIRect::OnParentChanged() {
    MarkChanged();
    Resolve();
}

void UIRect::OnChildrenChanged() {
    MarkChanged();
    // A new child always arrives last.
    if (GetSceneObject().ChildCount() > 0) Of(*GetSceneObject().Children().back());
    // A newly made rectangle starts out pending, so its own marking stops at once and never climbs
    // to this one, which has to be marked from here.
    if (OwnLayout()) InvalidateContent();
    else MarkPending();
}

void UIRect::OnFieldChanged(const void*) {
    MarkChanged();
    FixChangedSides(_resolvedSizeDelta);
}

void UIRect::OnPositionAssigned() {
    if (_imposedSize) return;
    const Bounds anchors = AnchorArea();
    // The inverse of Resolve: the assigned position becomes an offset from the pivot's place
    // between the anchors, so that the next Resolve gives it back.
    _position = Vector2(GetSceneObject().LocalPosition()) - (anchors.min + anchors.Size() * _pivot);
}

// Layout.

int UIRect::LayoutCount() {
    return layoutCount;
}

int UIRect::PointerPlacement() {
    return pointerPlacement;
}

LayoutGroup* UIRect::OwnLayout() const {
    return _layout && _layout->TakesPart() ? _layout.Get() : nullptr;
}

LayoutGroup* UIRect::PlacingLayout() const {
    const UIRect* parent = _ignoresLayout ? nullptr : Parent();
    return parent ? parent->OwnLayout() : nullptr;
}

void UIRect::SetIgnoresLayout(bool ignores) {
    if (ignores == _ignoresLayout) return;
    MarkChanged();
    // PlacingLayout is null while the flag is set, so the first call reaches the layout when the
    // rectangle leaves it and the second when it joins.
    InvalidatePlacingLayout();
    _ignoresLayout = ignores;
    InvalidatePlacingLayout();
}

void UIRect::InvalidateContent() {
    MarkChanged();
    _contentSize = {};
    _isArranged = {};
    MarkPending();
    // With both sides fixed it asks the same of its layout whatever it holds, so the news stops
    // here; otherwise it climbs to the parent.
    if (GetSizing(Horizontal) != Sizing::Fixed || GetSizing(Vertical) != Sizing::Fixed)
        InvalidatePlacingLayout();
}

void UIRect::InvalidatePlacingLayout() {
    if (PlacingLayout() && GetSceneObject().IsActive()) Parent()->InvalidateContent();
}

void UIRect::MarkPending() {
    // Stops at the first pending rectangle, since those above it are pending already.
    for (UIRect* rect = this; rect && !rect->_isPending; rect = rect->Parent()) rect->_isPending = true;
}

LayoutSize UIRect::Measure(LayoutAxis axis) {
    const float request = Along(_request, axis);
    if (GetSizing(axis) == Sizing::Fixed) return {request, request};

    std::optional<LayoutSize>& content = _contentSize[IndexOf(axis)];
    if (!content) content = MeasureContent(axis);
    const auto limited = [&](float length) {
        return Math::Clamp(length, Along(_minSize, axis), Along(_maxSize, axis));
    };
    return {limited(content->Min), limited(content->Preferred),
            GetSizing(axis) == Sizing::Stretch ? request : 0};
}

LayoutSize UIRect::MeasureContent(LayoutAxis axis) {
    ++layoutCount;
    if (LayoutGroup* layout = OwnLayout()) {
        // How tall the members are depends on how wide they are made.
        if (axis == Vertical) Arrange(Horizontal);
        return layout->Measure(axis);
    }
    LayoutSize size;
    for (const Weak<UIElement>& element : _elements) {
        if (!element || !element->TakesPart()) continue;
        const LayoutSize own = element->Measure(axis);
        // The largest element decides each length: minimum 40 and preferred 100 beside 60 and 80
        // give 60 and 100.
        size = {std::max(size.Min, own.Min), std::max(size.Preferred, own.Preferred)};
    }
    return size;
}

void UIRect::RefreshLayout() {
    // Ancestors go first, as their layouts may still change this one's size.
    if (UIRect* parent = Parent()) parent->RefreshLayout();
    UpdateLayout();
}

void UIRect::UpdateLayout() {
    if (!_isPending) return;
    for (const LayoutAxis axis : {Horizontal, Vertical}) {
        FitContent(axis);
        Arrange(axis);
    }
    for (const Ref<SceneObject>& child : GetSceneObject().Children()) {
        if (child->IsActive()) Of(*child).UpdateLayout();
    }
    // Cleared last: a resize during the pass marks rectangles pending, and that climb has to end
    // here instead of reaching the ancestors and causing another pass.
    _isPending = false;
}

void UIRect::FitContent(LayoutAxis axis) {
    if (GetSizing(axis) != Sizing::Content || PlacingLayout()) return;
    // Writes the delta directly, since SetSizeDelta would turn the side into a fixed one. A
    // preferred 120 between anchors 200 apart gives -80.
    Along(_sizeDelta, axis) = Measure(axis).Preferred - Along(AnchorArea().Size(), axis);
    Resolve();
}

void UIRect::Arrange(LayoutAxis axis) {
    LayoutGroup* layout = OwnLayout();
    // The flag is set before the layout runs, so a height measured meanwhile does not start the
    // horizontal pass again.
    if (!layout || std::exchange(_isArranged[IndexOf(axis)], true)) return;
    ++layoutCount;
    layout->Arrange(axis);
}

void UIRect::Place(LayoutAxis axis, float offset, float length) {
    const bool isHorizontal = axis == Horizontal;
    // Offsets run from the parent's upper left corner. Downwards, offset 10 and length 40 with
    // pivot 0.5 give position -30, so the rectangle covers 10 to 50 below the top.
    Along(_anchorMin, axis) = Along(_anchorMax, axis) = isHorizontal ? 0 : 1;
    Along(_sizeDelta, axis) = length;
    Along(_position, axis) = isHorizontal ? offset + length * _pivot.x : -offset - length * (1 - _pivot.y);
    Resolve();
}

} // namespace Saltwake::Engine
