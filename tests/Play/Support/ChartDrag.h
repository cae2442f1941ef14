#pragma once

#include "World/Game.WorldShip/Chart/ShipMapMode.h"
#include "tests/Play/Support/GameDriver.h"

#include <algorithm>
#include <cmath>

namespace Saltwake::Play {

/// Drags the open chart so that its cross-hair comes onto a chart position, as a finger would: at the
/// chart's starting zoom a unit is 90 pixels, and a drag moves the chart under the finger.
inline void DragChartTo(GameDriver& game, WorldShip::ShipMapMode& chart, Vector2 target) {
    const Vector2 screen = Vector2(1280, 720) * 0.5f;
    for (int step = 0; step < 16; ++step) {
        const Vector3 local = chart.CameraPoint().LocalPosition();
        const Vector2 left = target - Vector2(local.x, local.y);
        if (std::abs(left.x) < 0.05f && std::abs(left.y) < 0.05f) return;
        Vector2 pixels = left * 90.f;
        pixels.x = std::clamp(pixels.x, -400.f, 400.f);
        pixels.y = std::clamp(pixels.y, -250.f, 250.f);
        game.Drag(screen + Vector2(-80, 0), screen + Vector2(-80, 0) - pixels, 0.3f);
        game.Wait(0.4f);
    }
}

} // namespace Saltwake::Play
