#pragma once

#include "Base/Math.h"

#include <span>
#include <string_view>

namespace Saltwake::Engine {
class Canvas;
class SceneObject;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// The least that a finger needs of a control, each way, in the pixels of the 1280×720 design.
inline constexpr float FingerSize = 56;

/// A control or a text that may be smaller than the least that the checks ask, named by a part of its path,
/// with the reason.
struct SmallByNeed {
    std::string_view Path;
    std::string_view Reason;
};

/// `path` holds the named part of one of `list`.
bool IsSmallByNeed(std::string_view path, std::span<const SmallByNeed> list);

/// Screen pixels to a design pixel under the root canvas `root`: a screen canvas's own scale, and for a
/// canvas in the world that of the screen's canvases, which are laid out on 720 rows.
float PixelsPerDesignPixel(const Engine::Canvas& root);

/// The size in design pixels of the area across `control`'s middle (or its tap point, where that is covered)
/// where a press reaches it or what lies within it; nothing where it cannot be tapped. Each way from there it
/// looks no further than `limit` design pixels, so that a long bar costs no more to measure than a short one.
Vector2 PressableSize(Engine::SceneObject& control, float limit = 4096);

/// Fails for every control under `root` that a player could press now (a button, a trigger that answers a
/// press, a slider, a field, a drop-down, a touch control) on which a finger finds less than `FingerSize`
/// each way, unless it is one of the few that the screen has no room for. A control that a list or a scroll
/// view cuts off is left until it is scrolled into view. Sizes are measured in the design's pixels, on any
/// shape of screen.
void ExpectFingerSizedControls(std::string_view page, const Engine::SceneObject& root);

} // namespace Saltwake::Game
