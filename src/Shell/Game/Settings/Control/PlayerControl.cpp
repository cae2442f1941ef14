/*
 * Builds the player's input map with its key and gamepad bindings and connects receivers to it.
 * The constructor adds nine actions to one map and keeps references to them, so switching and
 * lookup go through that map. A receiver is first entered in the list and then wired to the phases
 * of those actions, and removal undoes both. Dispose empties the list and the handlers together.
 */
#include "Shell/Game/Settings/Control/PlayerControl.h"

#include "Base/Errors.h"
#include "Base/Strings.h"

#include <algorithm>

namespace Saltwake::Game {
namespace {

constexpr auto Bind = InputActionMap::Bind;

// The two entries are alternatives, keyboard and left stick. Within one direction the listed keys
// are alternatives too, so W and the up arrow both mean up.
std::vector<VectorBinding> MoveBindings() {
    return {{.Up = Bind({"Keyboard/W", "Keyboard/Up"}),
             .Down = Bind({"Keyboard/S", "Keyboard/Down"}),
             .Left = Bind({"Keyboard/A", "Keyboard/Left"}),
             .Right = Bind({"Keyboard/D", "Keyboard/Right"})},
            {.Up = Bind({"Gamepad/LeftStick/Up"}),
             .Down = Bind({"Gamepad/LeftStick/Down"}),
             .Left = Bind({"Gamepad/LeftStick/Left"}),
             .Right = Bind({"Gamepad/LeftStick/Right"})}};
}

// Pointers rather than copies, so that adding, removing or clearing acts on the action's own
// signals.
auto PhasesOf(InputAction& action) {
    return std::array{&action.Started, &action.Performed, &action.Canceled};
}

} // namespace

PlayerControl::PlayerControl()
    : _map(New<InputActionMap>("Player")), Move(_map->AddVector("Move", MoveBindings())),
      Slide(_map->AddButton("Slide", Bind({"Keyboard/Ctrl", "Keyboard/Shift", "Gamepad/East"}))),
      Jump(_map->AddButton("Jump", Bind({"Keyboard/Space", "Gamepad/South"}))),
      Attack(_map->AddButton("Attack", Bind({"Keyboard/Alt", "Keyboard/Backspace", "Gamepad/West"}))),
      PowerAttack(_map->AddButton("PowerAttack", Bind({"Keyboard/Q", "Gamepad/North"}))),
      Select1(_map->AddButton("Select1", Bind({"Keyboard/1", "Gamepad/DPad/Left"}))),
      Select2(_map->AddButton("Select2", Bind({"Keyboard/2", "Gamepad/DPad/Up"}))),
      Select3(_map->AddButton("Select3", Bind({"Keyboard/3", "Gamepad/DPad/Right"}))),
      Select4(_map->AddButton("Select4", Bind({"Keyboard/4", "Gamepad/DPad/Down"}))) {}

void PlayerControl::Dispose() {
    Disable();
    // The receivers need no unwiring one by one, because the loop below empties the phases,
    // including handlers that were added to an action directly.
    _receivers.clear();
    for (const auto& action : _map->Actions()) {
        for (auto* phase : PhasesOf(*action)) phase->Clear();
    }
}

// Compares addresses, so an action of the same name from another PlayerControl is not contained.
bool PlayerControl::Contains(const InputAction& action) const {
    return _map->FindAction(action.Name()) == &action;
}

InputAction* PlayerControl::FindAction(std::string_view name, bool throwIfNotFound) const {
    InputAction* action = _map->FindAction(name);
    if (!action && throwIfNotFound)
        throw KeyNotFoundError(Strings::Fill("The map \"Player\" has no action \"{0}\"", name));
    return action;
}

void PlayerControl::AddCallbacks(IPlayerActions* receiver) {
    // Keeps a receiver in the list, and thus wired, only once. The list holds bare pointers and
    // does not own them.
    if (!receiver || std::ranges::count(_receivers, receiver) > 0) return;
    _receivers.push_back(receiver);
    Wire(receiver, true);
}

void PlayerControl::RemoveCallbacks(IPlayerActions* receiver) {
    if (std::erase(_receivers, receiver) > 0) Wire(receiver, false);
}

// Goes through RemoveCallbacks so that the old handlers are unwired as well. With null no receiver
// is left, since AddCallbacks ignores it.
void PlayerControl::SetCallbacks(IPlayerActions* receiver) {
    while (!_receivers.empty()) RemoveCallbacks(_receivers.back());
    AddCallbacks(receiver);
}

void PlayerControl::Wire(IPlayerActions* receiver, bool isConnected) {
    // A new action needs a row here, or receivers will not hear it. Nine rows with three phases
    // each make 27 handlers per receiver.
    const std::pair<InputAction&, void (IPlayerActions::*)(const InputContext&)> handlers[] = {
        {Move, &IPlayerActions::OnMove},
        {Slide, &IPlayerActions::OnSlide},
        {Jump, &IPlayerActions::OnJump},
        {Attack, &IPlayerActions::OnAttack},
        {PowerAttack, &IPlayerActions::OnPowerAttack},
        {Select1, &IPlayerActions::OnSelect1},
        {Select2, &IPlayerActions::OnSelect2},
        {Select3, &IPlayerActions::OnSelect3},
        {Select4, &IPlayerActions::OnSelect4}};
    for (const auto& [action, method] : handlers) {
        for (auto* phase : PhasesOf(action)) {
            // Remove gets the same pair of receiver and method that Add was given, which
            // identifies the handler.
            if (isConnected) phase->Add({receiver, method});
            else phase->Remove({receiver, method});
        }
    }
}

} // namespace Saltwake::Game
