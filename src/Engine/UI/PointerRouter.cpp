#include "Engine/UI/PointerRouter.h"

#include "Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/UISystem.h"

namespace Saltwake::Engine {

namespace {

using enum PointerEventKind;

/// In design pixels: a finger may tremble this much and still click.
constexpr float DragThreshold = 10;

} // namespace

PointerRouter::Receivers PointerRouter::Receivers::Find(SceneObject* from, PointerEventKind kind) {
    for (const UIRect* rect = from ? UIRect::Find(*from) : nullptr; rect; rect = rect->Parent()) {
        Receivers receivers{&rect->GetSceneObject()};
        for (UIElement* element : rect->Elements()) {
            if (element && element->IsActiveAndEnabled() && element->Takes(kind)) {
                receivers.Elements.emplace_back(element);
            }
        }
        if (!receivers.Elements.empty()) return receivers;
    }
    return {};
}

void PointerRouter::Receivers::Send(PointerEventKind kind, const PointerEvent& event) const {
    // What ends something must arrive even at an element that has been switched off meanwhile.
    const bool isEnding = kind == Up || kind == EndDrag || kind == Exit;
    for (UIElement* element : Elements) {
        if (element && (isEnding || element->IsActiveAndEnabled())) {
            Log::Guarded([&] { element->OnPointer(kind, event); });
        }
    }
}

bool PointerRouter::Receivers::CanBeReached() const {
    const auto isOn = [](const UIElement* element) { return element && element->IsActiveAndEnabled(); };
    if (!Owner || !Owner->IsActiveInHierarchy() || std::ranges::none_of(Elements, isOn)) return false;
    // As the draw list sees it: the nearest canvas that is off, or that sorts on its own, says whether the
    // owner is shown.
    bool isShownDecided = false;
    for (const UIRect* rect = UIRect::Find(*Owner); rect; rect = rect->Parent()) {
        for (UIElement* element : rect->Elements()) {
            if (!element) continue;
            if (!isOn(element)) {
                if (As<Canvas>(element) && !isShownDecided) return false;
                continue;
            }
            if (const auto* group = As<OpacityGroup>(element);
                group && !(group->Answers() && group->TakesInput()))
                return false;
            if (const auto* canvas = As<Canvas>(element);
                canvas && (canvas->IsRoot() || canvas->OverridesSorting()))
                isShownDecided = true;
        }
    }
    return true;
}

bool PointerRouter::IsPressing(int64_t pointerId) const {
    return std::ranges::any_of(_gestures, [&](const Gesture& gesture) {
        return gesture.Event.PointerId == pointerId && gesture.Pressed.Owner;
    });
}

void PointerRouter::Update() {
    const std::vector<Touch>& touches = Input::Touches();
    for (Gesture& gesture : std::exchange(_gestures, {})) {
        const auto touch = std::ranges::find(touches, gesture.Event.PointerId, &Touch::Id);
        const bool isLost = touch == touches.end() || touch->Phase == TouchPhase::Began;
        if (!isLost) Move(gesture, *touch);
        if (isLost || touch->IsOver()) End(gesture, isLost ? nullptr : &*touch);
        else _gestures.push_back(std::move(gesture));
    }
    for (const Touch& touch : touches) {
        if (touch.Phase == TouchPhase::Began) Begin(touch);
    }
    UpdateMouse();
}

void PointerRouter::Begin(const Touch& touch) {
    const UISystem::Hit hit = _system.HitTest(touch.Position);
    if (TextField* focus = _system.Focus();
        focus && !(hit && hit.Target->IsWithin(focus->GetSceneObject()))) {
        Log::Guarded([&] { focus->Unfocus(); });
    }
    // What only stops the pointer swallows the touch whole.
    if (!hit || !hit.Answers) return;

    const Gesture& gesture = _gestures.emplace_back(Gesture{{touch.Id, hit.Point, hit.Point},
                                                            hit.Root,
                                                            touch.Position,
                                                            Receivers::Find(hit.Target, Down),
                                                            Receivers::Find(hit.Target, Drag)});
    gesture.Pressed.Send(Down, gesture.Event);
}

void PointerRouter::Move(Gesture& gesture, const Touch& touch) {
    PointerEvent& event = gesture.Event;
    const auto point = gesture.Root ? gesture.Root->ScreenToWorld(touch.Position) : std::nullopt;
    event.Delta = point.value_or(event.Position) - event.Position;
    event.Position = point.value_or(event.Position);
    if (event.Delta == Vector2() || !gesture.Dragged.Owner) return;

    if (!gesture.IsDragging) {
        const float distance = glm::distance(touch.Position, gesture.ScreenPressPosition);
        if (distance < DragThreshold * gesture.Root->RestingDensity()) return;
        gesture.IsDragging = true;
        if (gesture.Pressed.Owner != gesture.Dragged.Owner)
            std::exchange(gesture.Pressed, {}).Send(Up, event);
        gesture.Dragged.Send(BeginDrag, event);
    }
    gesture.Dragged.Send(Drag, event);
}

void PointerRouter::End(Gesture& gesture, const Touch* touch) {
    const auto clicksAt = [&](const UISystem::Hit& hit) {
        return hit.Answers && Receivers::Find(hit.Target, Click).Owner == gesture.Pressed.Owner;
    };
    const bool clicks = touch && touch->Phase == TouchPhase::Ended && gesture.Pressed.Owner &&
                        clicksAt(_system.HitTest(touch->Position));
    gesture.Pressed.Send(Up, gesture.Event);
    if (clicks) gesture.Pressed.Send(Click, gesture.Event);
    if (gesture.IsDragging) gesture.Dragged.Send(EndDrag, gesture.Event);
}

void PointerRouter::UpdateMouse() {
    const Vector2 position = Input::PointerPosition();
    const bool hasMoved = std::exchange(_mousePosition, position) != position;
    if (!std::ranges::all_of(Input::Touches(), &Touch::IsMouse)) {
        // Where a finger lifted is no mouse: nothing lights there until the mouse moves.
        _isMouseOver = false;
        return Hover({}, {});
    }
    _isMouseOver = _isMouseOver || hasMoved || !Input::Touches().empty();
    // Under a still mouse, what it hovers is looked at again only once that can no longer be reached, or
    // once something that stops the pointer has come, gone, been reordered, moved or changed its size: a
    // panel may have opened over it, or slid or grown under it.
    const int arrangement = UIElement::PointerArrangement();
    const int placement = UIRect::PointerPlacement();
    const bool isReordered = std::exchange(_pointerArrangement, arrangement) != arrangement;
    const bool isMoved = std::exchange(_pointerPlacement, placement) != placement;
    const bool isRearranged = isReordered || isMoved;
    const bool isStale =
        (isRearranged && _isMouseOver) || (!_hovered.Elements.empty() && !_hovered.CanBeReached());
    if (!hasMoved && !Input::WasPointerReleased() && Input::Wheel() == Vector2() && !isStale) return;

    UISystem::Hit hit = _system.HitTest(position);
    if (!hit.Answers) hit.Target = nullptr;
    const PointerEvent event{Touch::MouseId, hit.Point, hit.Point, {}, Input::Wheel()};
    if (event.Scroll != Vector2()) Receivers::Find(hit.Target, Scroll).Send(Scroll, event);
    Hover(Receivers::Find(hit.Target, Enter), event);
}

void PointerRouter::Hover(Receivers receivers, const PointerEvent& event) {
    // The same object goes on being hovered; one that is gone is forgotten.
    if (receivers.Owner && receivers.Owner == _hovered.Owner) return;
    if (receivers.Elements.empty() && _hovered.Elements.empty()) return;
    std::exchange(_hovered, std::move(receivers)).Send(Exit, event);
    _hovered.Send(Enter, event);
}

} // namespace Saltwake::Engine
