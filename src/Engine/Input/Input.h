#pragma once

#include "Base/Math.h"
#include "Engine/Input/InputControl.h"
#include "Engine/Input/Touch.h"

#include <string>
#include <vector>

union SDL_Event;

namespace Saltwake::Engine {

enum class TextEventKind { Insert, Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

/// One step of editing a line of text. Held keys repeat, and pasting arrives as `Insert`.
struct TextEvent {
    TextEventKind Kind = TextEventKind::Insert;
    /// What to insert, in UTF-8.
    std::string Text;
};

/// The player's input, in two stages. Whatever is polled here is fresh from `BeginFrame` and stays
/// the same all frame. Action maps and `InputControl`s move on only in `Update`, which lets on-screen
/// controls turn this frame's touches into this frame's actions. Positions are pixels, y up.
class Input {
public:
    /// In the order in which they began. The mouse is one while its left button is down.
    static const std::vector<Touch>& Touches();

    /// The pointer is the mouse, or the first finger that came down.
    static Vector2 PointerPosition();
    static bool WasPointerPressed();
    static bool IsPointerHeld();
    static bool WasPointerReleased();

    /// The notches turned in this frame; y is positive away from the player.
    static Vector2 Wheel();

    /// These two see the real keyboard only.
    static bool IsKeyHeld(const InputControl& key);
    static bool WasKeyPressed(const InputControl& key);

    /// While text input is on, typing yields `TextEvents` and presses no controls.
    static void SetTextInput(bool enabled);
    static const std::vector<TextEvent>& TextEvents();

    /// Delivers the queued changes of keys, gamepads and on-screen controls to the action maps, one
    /// by one, so that a press and release within one frame are both reported.
    static void Update();
    /// Unless this is on, `BeginFrame` calls `Update`.
    static void SetManualUpdate(bool manual);

    // For the window and the frame driver.
    static void HandleEvent(const SDL_Event& event, float pixelsPerPoint = 1);
    static void CancelTouches();
    static void BeginFrame();
    /// Forgets everything that is held or queued, and switches every action map off.
    static void Reset();
};

} // namespace Saltwake::Engine
