#pragma once

#include "Base/Math.h"

#include <string_view>

/// Plays the player's part for tests and measurements. It feeds `Input` the events that a window
/// would, so it needs none; they show in the next frame. Positions are pixels, y up.
namespace Saltwake::Engine::InputSimulator {

/// Keys go by the last part of their path: "W", "Space", "LeftCtrl".
void KeyDown(std::string_view key);
void KeyUp(std::string_view key);
void TapKey(std::string_view key);
void Type(std::string_view text);

void MouseMove(Vector2 position);
void MouseDown(Vector2 position);
void MouseUp(Vector2 position);
void TurnWheel(float notches);

void TouchDown(int finger, Vector2 position);
void TouchMove(int finger, Vector2 position);
void TouchUp(int finger, Vector2 position);

} // namespace Saltwake::Engine::InputSimulator
