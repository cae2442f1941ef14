#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Texture.h"
#include "tests/Engine/Support/EngineTest.h"

#include <fmt/format.h>

namespace Saltwake::Engine {

inline void PrintTo(Pixel pixel, std::ostream* stream) {
    *stream << '#' << pixel.ToColor().ToHexRgba();
}

/// Matches a pixel that is within rounding of a colour such as "#ff8000".
MATCHER_P(Shows, text, text) {
    const Pixel wanted = Pixel::From(Color::Parse(text));
    const auto isNear = [](int a, int b) { return std::abs(a - b) <= 3; };
    return isNear(arg.r, wanted.r) && isNear(arg.g, wanted.g) && isNear(arg.b, wanted.b) &&
           isNear(arg.a, wanted.a);
}

/// Draws through a real context. A camera shows -4 to 4 on both axes against black. "White" is a
/// unit square; so is "Corners", which has red, green, blue and white quarters in reading order.
class RenderTest : public EngineTest {
protected:
    static constexpr int Side = 256;

    RenderTest() {
        Write("White.png", Bitmap(64, 64, Pixel::From(Color::White())).EncodePng());
        Write("Corners.png", Corners().EncodePng());
        ApplicationSettings settings = Settings();
        settings.Display = DisplayMode::Offscreen;
        settings.Width = settings.Height = Side;
        Start(settings);
        _camera = Spawn(R"({"Camera": {"Size": 4, "Background": "#000"}})")->GetComponent<Camera>();
    }

    static Bitmap Corners() {
        const Pixel quarters[2][2] = {{{0, 0, 255, 255}, {255, 255, 255, 255}},
                                      {{255, 0, 0, 255}, {0, 255, 0, 255}}};
        Bitmap bitmap(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) bitmap.At(x, y) = quarters[y / 32][x / 32];
        }
        return bitmap;
    }

    /// What the screen shows now at a point of the world.
    Pixel Seen(float x, float y) const {
        const Vector3 pixel = _camera->WorldToScreen({x, y, 0});
        return Graphics::Instance().Screenshot().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    static int DrawCalls() {
        Graphics::Instance().Screenshot();
        return Graphics::Instance().Statistics().DrawCalls;
    }

    Weak<Camera> _camera;
};

} // namespace Saltwake::Engine
