#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Camera.h"
#include "tests/Shell/Support/ShellTest.h"

#include <functional>

namespace Saltwake::Game {

/// A small screen drawn through a real context, with the game's render features and a main camera that
/// shows -4 to 4 upwards around the origin.
class ScreenEffectTest : public ShellTest {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 180;

    /// A part of the screen, in fractions of its width and height from the lower left corner.
    struct Region {
        float Left, Bottom, Right, Top;
    };

    ScreenEffectTest();
    ~ScreenEffectTest() override;

    /// The screen as it stands now.
    static Bitmap Picture();
    /// The picture, also saved as "screenshots/Effects/<name>.png".
    static Bitmap Screenshot(std::string_view name);
    /// The share of the pixels of a region that two pictures show clearly apart.
    static float ShareThatDiffers(const Bitmap& one, const Bitmap& other, Region region);
    /// What the frame that is drawn now costs.
    static int DrawCalls();
    /// The same, with the game's render features taken out of the renderer for the one frame.
    static int DrawCallsWithoutRenderFeatures();

    Weak<Camera> _camera;
};

} // namespace Saltwake::Game
