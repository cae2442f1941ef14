/*
 * Moves a content rectangle behind a masked view by drag, thumb, wheel or code. Positions are
 * reckoned as an offset from the top left, y down, which MoveTo turns into the content's anchored
 * position. From BeginDrag to EndDrag a grip holds the content and OnLateUpdate tracks its
 * velocity; without a grip, Coast spends that velocity and springs the content back. The methods
 * for normalized positions and Reveal use the content unchecked, so it must be set before they are
 * called.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/UIPainter.h"

#include <cmath>

namespace Saltwake::Engine {

namespace {

/// From the view's space, y up, to an offset, y down.
constexpr Vector2 Downwards{1, -1};

// Per second.
constexpr float Friction = 4;
constexpr float SpringRate = 16;
constexpr float VelocityTracking = 20;
constexpr float RestingSpeed = 4;

constexpr float WheelStep = 96;
constexpr float MaxStretch = 96;
constexpr float ThumbThickness = 6;
constexpr float ThumbMargin = 4;
constexpr float MinThumbLength = 32;
// A press this far outside still takes hold, so a thumb 6 thick can be gripped across 22.
constexpr float ThumbReach = 8;
/// Less than this is a rounding error and nothing to scroll.
constexpr float MinRange = 0.5f;

/// The further the content is pulled past its end, the less it follows.
Vector2 Stretched(Vector2 excess) {
    // Follows at half the pull at first and nears MaxStretch without reaching it: 96 gives 32, 192
    // gives 48.
    return excess * MaxStretch / (glm::abs(excess) + 2 * MaxStretch);
}

} // namespace

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() = default;

bool ScrollView::Scrolls(int axis) const {
    return _direction != (axis == 0 ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
}

Bounds ScrollView::InView(const UIRect& rect) const {
    // Built from local placements, so that it also holds while a window is scaled to nothing.
    Bounds area = rect.Area();
    // Climbs parent by parent up to the view, each step carrying the area into the next parent's
    // space. Rotation is not counted.
    for (const SceneObject* at = &rect.GetSceneObject(); at && at != &GetSceneObject(); at = at->Parent()) {
        const Vector2 scale = glm::abs(at->LocalScale());
        const Vector2 position = at->LocalPosition();
        area = {area.min * scale + position, area.max * scale + position};
    }
    return area;
}

Vector2 ScrollView::Offset() const {
    const Bounds view = GetRect().Area();
    const Bounds content = InView(*_content);
    // Zero when the top left corners meet; 100 when the content's top lies 100 above the view's.
    return {view.min.x - content.min.x, content.max.y - view.max.y};
}

Vector2 ScrollView::Range() const {
    return glm::max(InView(*_content).Size() - GetRect().Size(), 0.0f);
}

Vector2 ScrollView::Limited(Vector2 offset) const {
    return _limits == ScrollLimits::None ? offset : glm::clamp(offset, Vector2(), Range());
}

void ScrollView::MoveTo(Vector2 offset) {
    // The bools count as 0 or 1 and cancel any step along an axis that does not scroll.
    const Vector2 step = (offset - Offset()) * Vector2(Scrolls(0), Scrolls(1));
    // Coast calls this every frame, so tiny steps are dropped to leave resting content untouched.
    // The content moves against the offset: 10 further down raises its y by 10.
    if (glm::length(step) > 1e-3f)
        _content->SetAnchoredPosition(_content->AnchoredPosition() - step * Downwards);
}

Vector2 ScrollView::NormalizedPosition() {
    _content->RefreshLayout();
    // MinRange keeps the divisor above zero when everything fits. In y, 1 is the top: an offset of
    // 75 in a range of 300 gives 0.75.
    const Vector2 progress = glm::clamp(Offset() / glm::max(Range(), MinRange), 0.0f, 1.0f);
    return {progress.x, 1 - progress.y};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    _content->RefreshLayout();
    _velocity = {};
    MoveTo(Vector2(Math::Clamp01(position.x), 1 - Math::Clamp01(position.y)) * Range());
}

void ScrollView::Reveal(const UIRect& target) {
    _content->RefreshLayout();
    _velocity = {};
    const Bounds view = GetRect().Area();
    const Bounds area = InView(target);
    // Sides already in view add nothing. A target reaching 30 below the view gives -30 in y, which
    // Downwards turns into an offset 30 larger.
    const Vector2 step = glm::max(area.max - view.max, 0.0f) + glm::min(area.min - view.min, 0.0f);
    MoveTo(Limited(Offset() + step * Downwards));
}

bool ScrollView::HasThumb(int axis) const {
    // The range check also keeps ThumbArea from dividing by zero.
    return _thumb && _content && _limits != ScrollLimits::None && Scrolls(axis) && Range()[axis] > MinRange;
}

Bounds ScrollView::ThumbArea(int axis) const {
    const Bounds lane = Insets::FromNumbers({ThumbMargin}).Shrink(GetRect().Area());
    const float range = Range()[axis];
    const float shown = GetRect().Size()[axis];
    // The thumb is to its lane as the view is to the content. A view of 208 with a range of 208
    // has a lane of 200 and a thumb of 100; at an offset of 104 it starts 50 along.
    const float length = std::max(MinThumbLength, lane.Size()[axis] * shown / (shown + range));
    const float start = (lane.Size()[axis] - length) * Math::Clamp01(Offset()[axis] / range);
    if (axis == 0) return Bounds::FromCorner({lane.min.x + start, lane.min.y}, {length, ThumbThickness});
    return Bounds::FromCorner({lane.max.x - ThumbThickness, lane.max.y - start - length},
                              {ThumbThickness, length});
}

void ScrollView::Paint(UIPainter& painter) {
    for (const int axis : {0, 1}) {
        if (HasThumb(axis)) painter.DrawSprite(*_thumb, ThumbArea(axis), Color::White());
    }
}

bool ScrollView::Takes(PointerEventKind kind) const {
    return kind >= PointerEventKind::BeginDrag && kind <= PointerEventKind::Scroll;
}

void ScrollView::OnPointer(PointerEventKind kind, const PointerEvent& event) {
    if (!IsActiveAndEnabled() || !_content) return;
    switch (kind) {
    case PointerEventKind::BeginDrag: BeginDrag(event); break;
    case PointerEventKind::Drag: Drag(event); break;
    case PointerEventKind::EndDrag: _grip.reset(); break;
    case PointerEventKind::Scroll: TurnWheel(event.Scroll); break;
    default: break;
    }
}

void ScrollView::BeginDrag(const PointerEvent& event) {
    // Measured from the press, not from where the drag was recognised, so the first Drag makes up
    // the way between. The gearing of -1, 1 lets the content follow the pointer.
    _grip = Grip{GetRect().WorldToLocal(event.PressPosition), Offset(), -Downwards};
    _lastOffset = Offset();
    _velocity = {};
    for (const int axis : {0, 1}) {
        // Otherwise elastic content that fits the view would still give way to a pull.
        if (_limits != ScrollLimits::None && Range()[axis] <= MinRange) _grip->Gearing[axis] = 0;
        if (!HasThumb(axis)) continue;
        const Bounds thumb = ThumbArea(axis);
        if (Bounds{thumb.min - ThumbReach, thumb.max + ThumbReach}.Contains(_grip->Pointer)) {
            const float travel = GetRect().Size()[axis] - 2 * ThumbMargin - thumb.Size()[axis];
            // Scales the pointer's way to the content's: a range of 300 over a travel of 100 moves
            // the offset by 3 per unit. The floor of 1 covers a thumb that fills its lane.
            _grip->Gearing[axis] = Downwards[axis] * Range()[axis] / std::max(travel, 1.0f);
            _grip->IsOnThumb = true;
        }
    }
}

void ScrollView::Drag(const PointerEvent& event) {
    if (!_grip) return;
    // Reckoned from the grip each time, not added up, so pulling back from past an end retraces
    // the same way.
    const Vector2 wanted =
        _grip->Offset + (GetRect().WorldToLocal(event.Position) - _grip->Pointer) * _grip->Gearing;
    const Vector2 allowed = Limited(wanted);
    const bool gives = _limits == ScrollLimits::Elastic && !_grip->IsOnThumb;
    MoveTo(gives ? allowed + Stretched(wanted - allowed) : allowed);
}

void ScrollView::TurnWheel(Vector2 notches) {
    // Most mice have one wheel, which then serves whichever way the view scrolls.
    const Vector2 step = Scrolls(1) ? notches * Downwards : Vector2(notches.x - notches.y, 0);
    // Stops any glide, which would otherwise carry on from the wheel's new position.
    _velocity = {};
    MoveTo(Limited(Offset() + step * WheelStep));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::DeltaTime();
    // The step is divided by the seconds below, so a frame without time is skipped.
    if (!_content || seconds <= 0) return;
    _content->RefreshLayout();
    if (!_grip) return Coast(seconds);
    // The velocity stays at the zero that BeginDrag set, so content let go by its thumb does not
    // glide.
    if (_grip->IsOnThumb) return;
    const Vector2 step = Offset() - std::exchange(_lastOffset, Offset());
    // Blends over several frames: at 0.02 seconds the newest speed counts for 0.4.
    _velocity = Math::Lerp(_velocity, step / seconds, seconds * VelocityTracking);
}

void ScrollView::Coast(float seconds) {
    if (glm::length(_velocity) < RestingSpeed) _velocity = {};
    const Vector2 offset = Offset() + _velocity * seconds;
    const Vector2 allowed = Limited(offset);
    // What lies past an end shrinks exponentially: at 0.02 seconds, 50 becomes about 36.
    Vector2 excess = glm::clamp(offset - allowed, -MaxStretch, MaxStretch) * std::exp(-SpringRate * seconds);
    for (const int axis : {0, 1}) {
        // Past an end the speed fades at 32 per second instead of 4, so the spring soon wins over
        // the glide.
        _velocity[axis] *= std::exp(-(excess[axis] == 0 ? Friction : 2 * SpringRate) * seconds);
        if (_limits == ScrollLimits::Hard || std::abs(excess[axis]) < MinRange) excess[axis] = 0;
    }
    MoveTo(allowed + excess);
}

void ScrollView::Describe(Fields& fields) {
    fields.Optional("Direction", _direction);
    // Wrapped so that it is never guessed: a cell may well have a "Content" of its own.
    std::optional<Weak<UIRect>> named;
    if (fields.IsLoading()) fields.Optional("Content", named);
    else fields.Optional("Content", _content);
    if (named) _content = *named;
    Theme::DescribeSprite(fields, "Thumb", _thumb);
    fields.Optional("Limits", _limits);
}

void ScrollView::OnAttach() {
    UIElement::OnAttach();
    // The mask clips the content to the view's rectangle.
    GetSceneObject().GetOrAddComponent<Mask>();
    _thumb = Theme::Current().GetImage("ScrollThumb").Picture;
}

void ScrollView::OnLoaded() {
    if (!_content && GetSceneObject().ChildCount() == 0) throw ContentError("it has no child to scroll");
    if (!_content) _content = &UIRect::Of(GetSceneObject().Child(0));
    // Content with a sizing of its own on either axis keeps its placement; otherwise it takes its
    // content's size where the view scrolls and fills the view where it does not.
    if (_content->GetSizing(LayoutAxis::Horizontal) != Sizing::Default ||
        _content->GetSizing(LayoutAxis::Vertical) != Sizing::Default) {
        return;
    }
    Placement placement{.Anchor = {0, 0}};
    for (const int axis : {0, 1})
        placement.Extents[axis].Kind = Scrolls(axis) ? Sizing::Content : Sizing::Stretch;
    _content->SetPlacement(placement);
}

void ScrollView::OnElementDisabled() {
    // Keeps a drag or glide from resuming once the view is enabled again.
    _grip.reset();
    _velocity = {};
}

} // namespace Saltwake::Engine
