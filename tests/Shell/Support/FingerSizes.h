#pragma once

#include "Base/Math.h"

#include <string_view>

namespace Saltwake::Engine {
class SceneObject;
}

namespace Saltwake::Game {

/// The least that a finger needs of a control, each way, in the pixels of the 1280×720 design.
inline constexpr float FingerSize = 56;

/// The size in design pixels of the area across `control`'s middle (or its tap point, where that is covered)
/// where a press reaches it or what lies within it; nothing where it cannot be tapped. Each way from there it
/// looks no further than `limit` design pixels, so that a long bar costs no more to measure than a short one.
Vector2 PressableSize(Engine::SceneObject& control, float limit = 4096);

/// Fails for every control under `root` that a player could press now (a button, a trigger that answers a
/// press, a slider, a field, a drop-down, a touch control) on which a finger finds less than `FingerSize`
/// each way, unless it is one of the few that the screen has no room for. A control that a list or a scroll
/// view cuts off is left until it is scrolled into view. Sizes are measured on the screen as it is, so call
/// it on the 1280×720 screen that the windows are laid out for.
void ExpectFingerSizedControls(std::string_view page, const Engine::SceneObject& root);

} // namespace Saltwake::Game
