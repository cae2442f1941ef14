#pragma once

#include "Base/Math.h"

namespace Saltwake::Engine {

/// The surface that the game draws on, in pixels with the origin at the bottom left. The window
/// keeps it up to date; without one it is 1280 by 720, so layout and input work headless too.
class Screen {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    static int Width();
    static int Height();
    static Vector2 Size();

    /// The part that no notch or rounded corner hides: on a desktop, all of it.
    static Bounds SafeArea();

    /// For the window and for tests that have none; the rest should call `Window::Resize`.
    static void SetSize(int width, int height);
};

} // namespace Saltwake::Engine
