#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Input/InputActionMap.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"

namespace Saltwake::Game {

class PlayerControl;

/// Turns the player's actions into events for the current hero, and decides when the player may steer at all:
/// not while any cause is counted. A party view owns one, which all of its heroes share.
class PlayerControlWrapper final : public DroppableObjectBase {
public:
    using InputEvent = Signal<const InputContext&>;

    /// What all wrappers have in common, for the tutorial and the HUD.
    struct Common {
        // Each swallows everything of its controls.
        bool DisableSlide = false;
        bool DisablePowerAttack = false;
        bool DisableSelect = false;

        // These three come with the release, when the press is complete.
        Signal<> SlidePressed;
        Signal<> PowerAttackPressed;
        Signal<> SelectPressed;
        /// With the slot's number, from 1.
        Signal<int> SelectPressStarted;
    };
    static Common& Shared();

    /// It hears nothing until `Enable`.
    PlayerControlWrapper();

    InputEvent MovePerformed, MoveCanceled;
    InputEvent SlideStarted, SlideCanceled;
    InputEvent JumpStarted, JumpCanceled;
    InputEvent AttackStarted, AttackCanceled;
    InputEvent PowerAttackStarted, PowerAttackCanceled;
    InputEvent Select1, Select2, Select3, Select4;
    InputEvent Select1Cancelled, Select2Cancelled, Select3Cancelled, Select4Cancelled;

    // The callback runs only if this very call takes the control away, or gives it back.
    void IncDisableControlCause(DisableControlCauseEnum cause, const Action& onDisable = {});
    void DecDisableControlCause(DisableControlCauseEnum cause, const Action& onEnable = {});
    void ClearDisableControlCause(DisableControlCauseEnum cause, const Action& onEnable = {});
    bool CheckDisabledControlCause(DisableControlCauseEnum cause) const;
    bool HasDisableCauses() const;

    // Whatever the causes.
    void Enable();
    void Disable();

    /// Whether a hero is listening.
    bool IsAttached() const { return !MovePerformed.IsEmpty(); }
    /// Where the keys, the stick or the on-screen stick now point; zero while the control is off.
    Vector2 HeldMove() const;

private:
    /// Passes a phase on to `event`, and then calls `announce`, unless the shared flag `swallow` is set.
    void Forward(InputEvent& phase, InputEvent& event, bool Common::* swallow = nullptr,
                 Action announce = {});
    void ForwardSelect(int slot, InputAction& action, InputEvent& started, InputEvent& cancelled);
    void OnDrop() override;

    Ref<PlayerControl> _control;
    OrderedMap<DisableControlCauseEnum, int> _disableControlFlags;
    std::vector<InputEvent*> _events;
};

} // namespace Saltwake::Game
