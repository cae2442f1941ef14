#include "Engine/Input/Input.h"

#include "Engine/Input/ControlState.h"
#include "Engine/Input/InputActionMap.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <optional>
#include <utility>

namespace Saltwake::Engine {

namespace {

using KeySet = std::bitset<ControlState::ChannelCount>;

/// What happened between the starts of two frames.
struct FrameInput {
    KeySet HeldKeys;
    KeySet PressedKeys;
    Vector2 Wheel;
    std::optional<Vector2> MousePosition;
    std::vector<TextEvent> TextEvents;
};

struct InputState {
    FrameInput Gathering;
    FrameInput Current;
    TouchTracker Tracker;
    std::optional<Touch> Pointer;
    Vector2 PointerPosition;
    bool TextInput = false;
    bool ManualUpdate = false;
};

InputState& State() {
    static InputState state;
    return state;
}

constexpr std::pair<SDL_Scancode, TextEventKind> EditingKeys[] = {
    {SDL_SCANCODE_BACKSPACE, TextEventKind::Backspace}, {SDL_SCANCODE_DELETE, TextEventKind::Delete},
    {SDL_SCANCODE_LEFT, TextEventKind::Left},           {SDL_SCANCODE_RIGHT, TextEventKind::Right},
    {SDL_SCANCODE_HOME, TextEventKind::Home},           {SDL_SCANCODE_END, TextEventKind::End},
    {SDL_SCANCODE_RETURN, TextEventKind::Submit},       {SDL_SCANCODE_KP_ENTER, TextEventKind::Submit},
    {SDL_SCANCODE_ESCAPE, TextEventKind::Cancel},
};

void AddTextEvent(TextEventKind kind, std::string text = {}) {
    if (State().TextInput) State().Gathering.TextEvents.push_back({kind, std::move(text)});
}

void HandleEditingKey(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_V && (key.mod & KMOD_CTRL))
        AddTextEvent(TextEventKind::Insert, Clipboard::GetText());
    for (const auto& [scancode, kind] : EditingKeys) {
        if (key.scancode == scancode) AddTextEvent(kind);
    }
}

void QueueControl(int source, int channel, float value) {
    ControlState::Instance().Queue({{source, channel, value}});
}

void HandleKey(const SDL_KeyboardEvent& event) {
    InputState& state = State();
    const SDL_Scancode key = event.keysym.scancode;
    const bool down = event.type == SDL_KEYDOWN;
    const bool typing = down && state.TextInput;
    if (typing) HandleEditingKey(event.keysym);
    if (event.repeat) return;
    state.Gathering.HeldKeys.set(key, down);
    if (down) state.Gathering.PressedKeys.set(key);
    if (!typing) QueueControl(ControlState::KeyboardSource, key, down ? 1 : 0);
}

void HandleMouse(TouchPhase phase, int x, int y, float pixelsPerPoint) {
    const Vector2 position{static_cast<float>(x) * pixelsPerPoint,
                           Screen::Size().y - static_cast<float>(y) * pixelsPerPoint};
    State().Gathering.MousePosition = position;
    State().Tracker.Queue(Touch::MouseId, phase, position);
}

void HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    // SDL can be asked about devices only while its video runs, and a simulated finger needs none.
    const SDL_TouchDeviceType device =
        SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetTouchDeviceType(event.touchId) : SDL_TOUCH_DEVICE_DIRECT;
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    const Vector2 screen = Screen::Size();
    State().Tracker.Queue(event.fingerId, phase, {event.x * screen.x, (1 - event.y) * screen.y});
}

void HandleGamepad(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        ControlState::Instance().QueueRelease(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        QueueControl(event.cbutton.which, ControlState::ButtonChannel(event.cbutton.button),
                     event.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0);
        break;
    case SDL_CONTROLLERAXISMOTION:
        QueueControl(event.caxis.which, ControlState::AxisChannel(event.caxis.axis),
                     static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
        break;
    default: break;
    }
}

/// The pointer stays with its touch to the end: a second finger never takes over half-way.
void FollowPointer(InputState& state) {
    const std::vector<Touch>& touches = state.Tracker.Touches();
    const auto touch = state.Pointer && !state.Pointer->IsOver()
                           ? std::ranges::find(touches, state.Pointer->Id, &Touch::Id)
                           : std::ranges::find(touches, TouchPhase::Began, &Touch::Phase);
    state.Pointer = touch != touches.end() ? std::optional(*touch) : std::nullopt;
    if (state.Pointer) state.PointerPosition = state.Pointer->Position;
    else if (state.Current.MousePosition) state.PointerPosition = *state.Current.MousePosition;
}

bool Contains(const KeySet& keys, const InputControl& key) {
    return keys[key.Channel()] || keys[key.OtherChannel()];
}

} // namespace

const std::vector<Touch>& Input::Touches() {
    return State().Tracker.Touches();
}

Vector2 Input::PointerPosition() {
    return State().PointerPosition;
}

bool Input::WasPointerPressed() {
    return State().Pointer && State().Pointer->Phase == TouchPhase::Began;
}

bool Input::IsPointerHeld() {
    return State().Pointer && !State().Pointer->IsOver();
}

bool Input::WasPointerReleased() {
    return State().Pointer && State().Pointer->IsOver();
}

Vector2 Input::Wheel() {
    return State().Current.Wheel;
}

bool Input::IsKeyHeld(const InputControl& key) {
    return Contains(State().Current.HeldKeys, key);
}

bool Input::WasKeyPressed(const InputControl& key) {
    return Contains(State().Current.PressedKeys, key);
}

void Input::SetTextInput(bool enabled) {
    State().TextInput = enabled;
    if (Window::Current()) enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

const std::vector<TextEvent>& Input::TextEvents() {
    return State().Current.TextEvents;
}

void Input::Update() {
    ControlState& controls = ControlState::Instance();
    InputActionMap::EvaluateEnabledMaps();
    // What the handlers queue waits for the next update.
    for (std::size_t left = controls.QueuedCount(); left > 0; --left) {
        controls.ApplyNext();
        InputActionMap::EvaluateEnabledMaps();
    }
}

void Input::SetManualUpdate(bool manual) {
    State().ManualUpdate = manual;
}

void Input::HandleEvent(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: AddTextEvent(TextEventKind::Insert, event.text.text); break;
    case SDL_MOUSEMOTION:
        HandleMouse(TouchPhase::Moved, event.motion.x, event.motion.y, pixelsPerPoint);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            HandleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                        event.button.x, event.button.y, pixelsPerPoint);
        break;
    case SDL_MOUSEWHEEL:
        State().Gathering.Wheel += Vector2{event.wheel.preciseX, event.wheel.preciseY};
        break;
    case SDL_FINGERDOWN: HandleFinger(TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: HandleFinger(TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: HandleFinger(TouchPhase::Ended, event.tfinger); break;
    default: HandleGamepad(event); break;
    }
}

void Input::CancelTouches() {
    State().Tracker.CancelAll();
}

void Input::BeginFrame() {
    InputState& state = State();
    state.Current = std::exchange(state.Gathering, {});
    state.Gathering.HeldKeys = state.Current.HeldKeys;
    state.Tracker.BeginFrame();
    FollowPointer(state);
    if (!state.ManualUpdate) Update();
}

void Input::Reset() {
    InputActionMap::ForgetEnabledMaps();
    ControlState::Instance().Clear();
    SetTextInput(false);
    State() = {};
}

} // namespace Saltwake::Engine
