#pragma once

#include "Base/Math.h"

#include <cstdint>

namespace Saltwake::Engine {

/// `Up` always follows `Down`, whatever has become of the element, and comes before `Click`. It
/// comes early, and no click follows, when another object takes the drag.
enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll, Enter, Exit };

/// What a finger or the mouse did. Positions are in the world of the canvas that it touched: the
/// pixels of the screen, y up, for a screen canvas.
struct PointerEvent {
    int64_t PointerId = 0;
    Vector2 Position;
    Vector2 PressPosition;
    /// The movement since the frame before.
    Vector2 Delta;
    /// Notches of the wheel.
    Vector2 Scroll;
};

} // namespace Saltwake::Engine
