#pragma once

#include "Base/Math.h"

#include <cstdint>
#include <vector>

namespace Saltwake::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen, or the mouse while its left button is down. Pixels, y up.
struct Touch {
    static constexpr std::int64_t MouseId = -1;

    std::int64_t Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    /// The movement since the frame before.
    Vector2 Delta;

    bool IsMouse() const { return Id == MouseId; }
    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

/// Turns pointer events into one list of touches a frame. However quick a tap is, it shows for one
/// frame as `Began`, at the very point of contact, and for a later one as `Ended`, so polling misses nothing.
class TouchTracker {
public:
    /// `phase` is `Began`, `Moved` or `Ended`. The last two are ignored for a touch that is not down.
    void Queue(std::int64_t id, TouchPhase phase, Vector2 position);
    void CancelAll();
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return _touches; }

private:
    struct Event {
        std::int64_t Id;
        TouchPhase Phase;
        Vector2 Position;
    };

    /// False when the event has to wait for the next frame.
    bool Apply(const Event& event);

    std::vector<Touch> _touches;
    std::vector<Event> _queue;
};

} // namespace Saltwake::Engine
