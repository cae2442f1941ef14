/*
 * Resolves a control's path to channel numbers in ControlState and reads the control's value
 * through them. A path is looked up first in a fixed table and then, if it starts with
 * "Keyboard/", among SDL's key names. The outcome is a small value of two channels and a
 * direction, so the text is dealt with once and each later reading only asks ControlState for two
 * channels.
 */
#include "Engine/Input/InputControl.h"

#include "Base/Errors.h"
#include "Engine/Input/ControlState.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace Saltwake::Engine {

namespace {

struct NamedControl {
    std::string_view Path;
    int Channel;
    float Direction = 1;
    // An entry without a second key repeats its own channel, so Value can read two channels in
    // every case without asking whether there is a pair.
    int OtherChannel = Channel;
};

constexpr auto Button = ControlState::ButtonChannel;
constexpr auto Axis = ControlState::AxisChannel;

// Keys use their scancode as the channel number, so the buttons must start past the last scancode
// and the axes past the last button. If the ranges overlapped, a key and a button would share one
// channel.
static_assert(Button(0) >= SDL_NUM_SCANCODES && Axis(0) >= Button(SDL_CONTROLLER_BUTTON_MAX) &&
              ControlState::ChannelCount >= Axis(SDL_CONTROLLER_AXIS_MAX));

/// Keys that are not listed go by SDL's own names. A pad's vertical axes grow downward.
constexpr NamedControl NamedControls[] = {
    {"Keyboard/Ctrl", SDL_SCANCODE_LCTRL, 1, SDL_SCANCODE_RCTRL},
    {"Keyboard/Shift", SDL_SCANCODE_LSHIFT, 1, SDL_SCANCODE_RSHIFT},
    {"Keyboard/Alt", SDL_SCANCODE_LALT, 1, SDL_SCANCODE_RALT},
    {"Keyboard/LeftCtrl", SDL_SCANCODE_LCTRL},
    {"Keyboard/RightCtrl", SDL_SCANCODE_RCTRL},
    {"Keyboard/LeftShift", SDL_SCANCODE_LSHIFT},
    {"Keyboard/RightShift", SDL_SCANCODE_RSHIFT},
    {"Keyboard/LeftAlt", SDL_SCANCODE_LALT},
    {"Keyboard/RightAlt", SDL_SCANCODE_RALT},
    {"Gamepad/South", Button(SDL_CONTROLLER_BUTTON_A)},
    {"Gamepad/East", Button(SDL_CONTROLLER_BUTTON_B)},
    {"Gamepad/West", Button(SDL_CONTROLLER_BUTTON_X)},
    {"Gamepad/North", Button(SDL_CONTROLLER_BUTTON_Y)},
    {"Gamepad/Start", Button(SDL_CONTROLLER_BUTTON_START)},
    {"Gamepad/Select", Button(SDL_CONTROLLER_BUTTON_BACK)},
    {"Gamepad/LeftShoulder", Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)},
    {"Gamepad/RightShoulder", Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)},
    {"Gamepad/LeftTrigger", Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT)},
    {"Gamepad/RightTrigger", Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)},
    {"Gamepad/DPad/Up", Button(SDL_CONTROLLER_BUTTON_DPAD_UP)},
    {"Gamepad/DPad/Down", Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
    {"Gamepad/DPad/Left", Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)},
    {"Gamepad/DPad/Right", Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
    {"Gamepad/LeftStick/Up", Axis(SDL_CONTROLLER_AXIS_LEFTY), -1},
    {"Gamepad/LeftStick/Down", Axis(SDL_CONTROLLER_AXIS_LEFTY)},
    {"Gamepad/LeftStick/Left", Axis(SDL_CONTROLLER_AXIS_LEFTX), -1},
    {"Gamepad/LeftStick/Right", Axis(SDL_CONTROLLER_AXIS_LEFTX)},
    {"Gamepad/RightStick/Up", Axis(SDL_CONTROLLER_AXIS_RIGHTY), -1},
    {"Gamepad/RightStick/Down", Axis(SDL_CONTROLLER_AXIS_RIGHTY)},
    {"Gamepad/RightStick/Left", Axis(SDL_CONTROLLER_AXIS_RIGHTX), -1},
    {"Gamepad/RightStick/Right", Axis(SDL_CONTROLLER_AXIS_RIGHTX)},
};

// Lets the public constructor delegate to the copy constructor, as the members can only be set
// from a finished lookup.
InputControl Require(std::string_view path) {
    if (const std::optional<InputControl> control = InputControl::Find(path)) return *control;
    throw ArgumentError("Unknown input control \"" + std::string(path) + "\"");
}

} // namespace

InputControl::InputControl(std::string_view path) : InputControl(Require(path)) {}

std::optional<InputControl> InputControl::Find(std::string_view path) {
    for (const NamedControl& named : NamedControls) {
        if (named.Path == path) return InputControl(named.Channel, named.OtherChannel, named.Direction);
    }
    constexpr std::string_view Keyboard = "Keyboard/";
    if (!path.starts_with(Keyboard)) return std::nullopt;
    // SDL needs a terminated string, which a view does not promise, hence the copy. "Keyboard/W"
    // asks SDL for "W".
    const SDL_Scancode key = SDL_GetScancodeFromName(std::string(path.substr(Keyboard.size())).c_str());
    if (key == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return InputControl(key, key, 1);
}

float InputControl::Value() const {
    const ControlState& state = ControlState::Instance();
    // The stronger of the two counts: with one Ctrl key at 0 and the other at 1 the result is 1,
    // so letting go of one key does not release the pair.
    return std::max(state.Read(_channel, _direction), state.Read(_otherChannel, _direction));
}

} // namespace Saltwake::Engine
