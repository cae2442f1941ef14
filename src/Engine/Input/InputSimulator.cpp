/*
 * Builds SDL events from simple calls and sends them down the path that real input takes. The
 * public functions fill in an event by way of a few helpers, which also convert positions from y
 * up to SDL's y down. Each ends in Send, which picks the window's queue or Input itself.
 */
#include "Engine/Input/InputSimulator.h"

#include "Engine/Input/Input.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <cmath>
#include <string>

namespace Saltwake::Engine::InputSimulator {

namespace {

// The event is a union with many fields. Zeroing it gives those that a caller leaves unset a
// defined value.
SDL_Event NewEvent(SDL_EventType type) {
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    return event;
}

/// Through the window's own queue where there is one, so that nothing on the way is left out.
void Send(SDL_Event event) {
    // SDL copies the event into its queue, so passing the address of a local is enough.
    if (Window::Current()) SDL_PushEvent(&event);
    else Input::HandleEvent(event);
}

void SendKey(SDL_EventType type, std::string_view key) {
    SDL_Event event = NewEvent(type);
    // Only the first channel of a pair is used, so "Ctrl" presses the left key. An unknown name
    // throws ArgumentError before anything is sent.
    event.key.keysym.scancode =
        static_cast<SDL_Scancode>(InputControl("Keyboard/" + std::string(key)).Channel());
    Send(event);
}

// In a window 720 high, a y of 700 becomes 20.
SDL_Point ToWindow(Vector2 position) {
    return {static_cast<int>(std::lround(position.x)),
            static_cast<int>(std::lround(Screen::Size().y - position.y))};
}

void SendMouseButton(SDL_EventType type, Vector2 position) {
    SDL_Event event = NewEvent(type);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = ToWindow(position).x;
    event.button.y = ToWindow(position).y;
    Send(event);
}

void SendFinger(SDL_EventType type, int finger, Vector2 position) {
    SDL_Event event = NewEvent(type);
    event.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window: in 1280 by 720, the point (320, 180)
    // becomes (0.25, 0.75).
    event.tfinger.x = position.x / Screen::Size().x;
    event.tfinger.y = 1 - position.y / Screen::Size().y;
    Send(event);
}

} // namespace

void KeyDown(std::string_view key) {
    SendKey(SDL_KEYDOWN, key);
}

void KeyUp(std::string_view key) {
    SendKey(SDL_KEYUP, key);
}

void TapKey(std::string_view key) {
    KeyDown(key);
    KeyUp(key);
}

void Type(std::string_view text) {
    const std::string terminated(text);
    for (std::size_t sent = 0; sent < terminated.size();) {
        SDL_Event event = NewEvent(SDL_TEXTINPUT);
        // An event holds only a few characters; this never cuts one in two.
        const std::size_t count =
            SDL_utf8strlcpy(event.text.text, terminated.c_str() + sent, sizeof event.text.text);
        // Without progress the loop would never end. This happens at a null character inside the
        // text, where the rest is dropped.
        if (count == 0) return;
        sent += count;
        Send(event);
    }
}

void MouseMove(Vector2 position) {
    SDL_Event event = NewEvent(SDL_MOUSEMOTION);
    event.motion.x = ToWindow(position).x;
    event.motion.y = ToWindow(position).y;
    Send(event);
}

void MouseDown(Vector2 position) {
    SendMouseButton(SDL_MOUSEBUTTONDOWN, position);
}

void MouseUp(Vector2 position) {
    SendMouseButton(SDL_MOUSEBUTTONUP, position);
}

void TurnWheel(float notches) {
    SDL_Event event = NewEvent(SDL_MOUSEWHEEL);
    event.wheel.preciseY = notches;
    Send(event);
}

void TouchDown(int finger, Vector2 position) {
    SendFinger(SDL_FINGERDOWN, finger, position);
}

void TouchMove(int finger, Vector2 position) {
    SendFinger(SDL_FINGERMOTION, finger, position);
}

void TouchUp(int finger, Vector2 position) {
    SendFinger(SDL_FINGERUP, finger, position);
}

} // namespace Saltwake::Engine::InputSimulator
