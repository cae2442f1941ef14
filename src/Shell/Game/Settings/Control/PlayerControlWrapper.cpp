/*
 * Passes the phases of a PlayerControl on to the events that a hero listens to, and counts the
 * causes that keep steering off. The constructor connects the phases through Forward, while the
 * swallow flags and announcements live in the one Common that all wrappers share. A cause switches
 * the control only when the map of causes turns from empty to filled or back. OnDrop takes the
 * connections apart.
 */
#include "Shell/Game/Settings/Control/PlayerControlWrapper.h"

#include "Engine/ApplicationStatic.h"
#include "Shell/Game/Settings/Control/PlayerControl.h"

namespace Saltwake::Game {
namespace {

ApplicationStatic<PlayerControlWrapper::Common> common;

} // namespace

PlayerControlWrapper::Common& PlayerControlWrapper::Shared() {
    return *common;
}

PlayerControlWrapper::PlayerControlWrapper() : _control(New<PlayerControl>()) {
    Forward(_control->Move.Performed, MovePerformed);
    Forward(_control->Move.Canceled, MoveCanceled);
    Forward(_control->Slide.Started, SlideStarted, &Common::DisableSlide);
    Forward(_control->Slide.Canceled, SlideCanceled, &Common::DisableSlide, [] { common->SlidePressed(); });
    Forward(_control->Jump.Started, JumpStarted);
    Forward(_control->Jump.Canceled, JumpCanceled);
    Forward(_control->Attack.Started, AttackStarted);
    Forward(_control->Attack.Canceled, AttackCanceled);
    Forward(_control->PowerAttack.Started, PowerAttackStarted, &Common::DisablePowerAttack);
    Forward(_control->PowerAttack.Canceled, PowerAttackCanceled, &Common::DisablePowerAttack,
            [] { common->PowerAttackPressed(); });
    ForwardSelect(1, _control->Select1, Select1, Select1Cancelled);
    ForwardSelect(2, _control->Select2, Select2, Select2Cancelled);
    ForwardSelect(3, _control->Select3, Select3, Select3Cancelled);
    ForwardSelect(4, _control->Select4, Select4, Select4Cancelled);
}

void PlayerControlWrapper::Forward(InputEvent& phase, InputEvent& event, bool Common::* swallow,
                                   Action announce) {
    // Remembered so that OnDrop can clear it.
    _events.push_back(&event);
    // The event is a member of the wrapper, so the weak reference is checked before it is touched.
    // The flag is read at each input, so changing it takes effect without wiring anew.
    phase.Add([self = Weak(this), &event, swallow, announce](const InputContext& context) {
        if (!self || (swallow && Shared().*swallow)) return;
        event(context);
        if (announce) announce();
    });
}

// For slot 2, a press raises Select2 and then SelectPressStarted with 2; the release raises
// Select2Cancelled and then SelectPressed, which carries no number.
void PlayerControlWrapper::ForwardSelect(int slot, InputAction& action, InputEvent& started,
                                         InputEvent& cancelled) {
    Forward(action.Started, started, &Common::DisableSelect, [slot] { common->SelectPressStarted(slot); });
    Forward(action.Canceled, cancelled, &Common::DisableSelect, [] { common->SelectPressed(); });
}

void PlayerControlWrapper::IncDisableControlCause(DisableControlCauseEnum cause, const Action& onDisable) {
    // Asked before the count rises, since only the first cause switches the control off. With
    // Sliding counted, adding UI changes nothing but the map.
    const bool hadCauses = HasDisableCauses();
    ++_disableControlFlags[cause];
    if (hadCauses) return;
    Disable();
    if (onDisable) onDisable();
}

// A count of 2 drops to 1 and the control stays off. At 1 the cause is removed altogether, because
// HasDisableCauses looks at entries and not at their counts.
void PlayerControlWrapper::DecDisableControlCause(DisableControlCauseEnum cause, const Action& onEnable) {
    if (_disableControlFlags.GetOr(cause) > 1) --_disableControlFlags[cause];
    else ClearDisableControlCause(cause, onEnable);
}

// Forgets the cause whatever its count: Stunned counted three times is gone after one call.
void PlayerControlWrapper::ClearDisableControlCause(DisableControlCauseEnum cause, const Action& onEnable) {
    // Clearing a cause that was not counted ends here, so a surplus call neither enables the
    // control nor runs the callback.
    if (!_disableControlFlags.Remove(cause) || HasDisableCauses()) return;
    Enable();
    if (onEnable) onEnable();
}

bool PlayerControlWrapper::CheckDisabledControlCause(DisableControlCauseEnum cause) const {
    return _disableControlFlags.Contains(cause);
}

bool PlayerControlWrapper::HasDisableCauses() const {
    return !_disableControlFlags.empty();
}

void PlayerControlWrapper::Enable() {
    // The heroes are dropped after their wrapper, and their states lower their causes as they end.
    if (Alive()) _control->Enable();
}

void PlayerControlWrapper::Disable() {
    _control->Disable();
}

Vector2 PlayerControlWrapper::HeldMove() const {
    return _control->Move.Value();
}

void PlayerControlWrapper::OnDrop() {
    // The source is silenced first, then the wrapper's own events let go of their listeners.
    _control->Dispose();
    for (InputEvent* event : _events) event->Clear();
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::Game
