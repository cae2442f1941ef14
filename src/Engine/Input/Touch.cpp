/*
 * Collects pointer events in a queue and applies them to the list of touches once a frame, in
 * BeginFrame. An event that would hide a phase from pollers goes back into the queue for the next
 * frame.
 */
#include "Engine/Input/Touch.h"

#include <algorithm>
#include <utility>

namespace Saltwake::Engine {

void TouchTracker::Queue(std::int64_t id, TouchPhase phase, Vector2 position) {
    _queue.push_back({id, phase, position});
}

void TouchTracker::CancelAll() {
    _queue.clear();
    // A touch that is already over is erased before this event is applied, which then does
    // nothing.
    for (const Touch& touch : _touches) Queue(touch.Id, TouchPhase::Cancelled, touch.Position);
}

void TouchTracker::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    // The queue is emptied first, so events that must wait can be put back during the loop, in
    // their old order.
    for (const Event& event : std::exchange(_queue, {})) {
        if (!Apply(event)) _queue.push_back(event);
    }
}

bool TouchTracker::Apply(const Event& event) {
    const auto touch = std::ranges::find(_touches, event.Id, &Touch::Id);
    if (touch == _touches.end()) {
        if (event.Phase == TouchPhase::Began)
            _touches.push_back({event.Id, TouchPhase::Began, event.Position, {}});
        return true;
    }
    if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;
    if (event.Phase == TouchPhase::Began) {
        // Its release got lost. The old touch goes now and the new one begins in the next frame.
        touch->Phase = TouchPhase::Cancelled;
        return false;
    }
    touch->Phase = event.Phase;
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    return true;
}

} // namespace Saltwake::Engine
