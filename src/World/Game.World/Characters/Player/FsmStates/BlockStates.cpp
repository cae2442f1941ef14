/*
 * Runs the use of a shield as three states that hand over to one another. The selector waits on an
 * animator flag while the shield is raised, then asks for the parry if the slide is cancelled
 * first, or for the block once the flag is down, with idle as the fallback. Parry and block both
 * listen to the shield's Used event from entry to exit, and both drive a controller flag together
 * with a group of hit colliders, which their exits must undo.
 */
#include "World/Game.World/Characters/Player/FsmStates/BlockStates.h"

#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

namespace Saltwake::World {

BlockShieldSelectorState::BlockShieldSelectorState(HeroController& controller, bool enabled,
                                                   const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

void BlockShieldSelectorState::EnterState(Object* argument) {
    SetVal(AnimationHash::BlockIn, true);
    HeroControllerFsmState::EnterState(argument);
}

// Leaving through CancelSlide can happen with the flag still up, so it is cleared here and not
// left to the animation.
void BlockShieldSelectorState::ExitState() {
    SetVal(AnimationHash::BlockIn, false);
    HeroControllerFsmState::ExitState();
}

void BlockShieldSelectorState::CancelSlide() {
    if (!SetState(HeroStateNames::ShieldParry)) SetState(HeroStateNames::Idle);
}

// This state lowers BlockIn only on exit, so finding it down here means that the raise has played
// out.
void BlockShieldSelectorState::OnTick() {
    if (GetVal(AnimationHash::BlockIn)) return;
    if (!SetState(HeroStateNames::ShieldBlock)) SetState(HeroStateNames::Idle);
}

BlockShieldParryState::BlockShieldParryState(HeroController& controller, bool enabled,
                                             const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings), _startTime(settings.GetFloat("startTime")),
      _endTime(settings.GetFloat("endTime", 0.25f)) {}

void BlockShieldParryState::TryToEnableState() {
    SetEnabled(EnabledByDefault && HasStaminaForUse());
}

// The stamina is paid on entry, whether or not a blow comes. Without a shield the parry still
// runs, but nothing can report a success. The collider group stays off until OnTick opens the
// window.
void BlockShieldParryState::EnterState(Object* argument) {
    SendMessage(CreateParryEffect);
    ConsumeStamina(UseStaminaCost());
    _shield = EquipmentUtil::FindShield(Controller().GetHero());
    if (_shield) _shield->Attach(_shield->Categories().Used, this, &BlockShieldParryState::OnUse);
    _elapsed = 0;
    _lock = false;
    SetVal(AnimationHash::BlockParry, true);
    HeroControllerFsmState::EnterState(argument);
}

// The window may still be open when the state is left early, so it is closed here as well. The
// detach must name the same category and handler as the attach on entry.
void BlockShieldParryState::ExitState() {
    if (_shield) _shield->Detach(_shield->Categories().Used, this, &BlockShieldParryState::OnUse);
    _shield = nullptr;
    EnableColliderGroup(false);
    SetVal(AnimationHash::BlockParry, false);
    HeroControllerFsmState::ExitState();
}

void BlockShieldParryState::OnTick() {
    _elapsed += LTime::DeltaTime();
    if (!_lock) {
        const bool isParrying = Controller().IsParring;
        if (!isParrying && _elapsed >= _startTime) EnableColliderGroup(true);
        // The flag is read afresh because the line above may just have raised it. With a start of
        // 0.1 and an end of 0.25, ticks at 0.12 and 0.26 open and close the window, while a first
        // tick at 0.3 does both at once. The lock then keeps it shut.
        if (Controller().IsParring && _elapsed >= _endTime) {
            _lock = true;
            EnableColliderGroup(false);
        }
    }
    // The end of the clip ends the state, not the end of the window.
    if (!GetVal(AnimationHash::BlockParry)) SetState(HeroStateNames::Idle);
}

// Keeps the flag and the colliders in step, since OnTick takes the flag as its record of whether
// the window is open.
void BlockShieldParryState::EnableColliderGroup(bool enable) {
    Controller().IsParring = enable;
    View().EnableHitColliderGroup(HitColliderGroupIdx::Parry, enable);
}

void BlockShieldParryState::OnUse(const CoreParams&, const UseItemHandlerArgs& args) {
    if (args.Group == EffectGroupType::ParrySelf) SendMessage(CreateParrySuccessfulEffect);
}

BlockShieldState::BlockShieldState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

void BlockShieldState::EnterState(Object* argument) {
    _shield = EquipmentUtil::FindShield(Controller().GetHero());
    if (_shield) _shield->Attach(_shield->Categories().Used, this, &BlockShieldState::OnUse);
    Controller().IsBlocking = true;
    View().EnableHitColliderGroup(HitColliderGroupIdx::Shield);
    SetVal(AnimationHash::BlockLoop, true);
    SendMessage(CreateBlockingEffect);
    HeroControllerFsmState::EnterState(argument);
}

// The lowering may be cut short, so BlockOut and _blockOut are both reset here; entry relies on
// that and does not reset them.
void BlockShieldState::ExitState() {
    if (_shield) _shield->Detach(_shield->Categories().Used, this, &BlockShieldState::OnUse);
    _shield = nullptr;
    Controller().IsBlocking = false;
    _blockOut = false;
    View().DisableHitColliderGroup(HitColliderGroupIdx::Shield);
    SetVal(AnimationHash::BlockLoop, false);
    SetVal(AnimationHash::BlockOut, false);
    SendMessage(DestroyBlockingEffect);
    HeroControllerFsmState::ExitState();
}

// Letting go of the button swaps the loop for the lowering clip once, and the state stays until
// that clip has cleared BlockOut.
void BlockShieldState::OnTick() {
    const float deltaTime = LTime::DeltaTime();
    if (!_blockOut && !Controller().IsSlidePressing) {
        SetVal(AnimationHash::BlockLoop, false);
        SetVal(AnimationHash::BlockOut, true);
        _blockOut = true;
    }
    // The drain goes on during the lowering too: a cost of 10 a second takes 0.2 in a tick of 0.02
    // s. When the stamina does not suffice, the hero goes to idle at once, without waiting for the
    // clip.
    if (HasStaminaForChanneling(deltaTime)) {
        ConsumeStamina(ChannellingStaminaCost() * deltaTime);
        if (!_blockOut || GetVal(AnimationHash::BlockOut)) return;
    }
    SetState(HeroStateNames::Idle);
}

// A block is charged here on top of the drain over time.
void BlockShieldState::OnUse(const CoreParams&, const UseItemHandlerArgs& args) {
    if (args.Group == EffectGroupType::BlockSelf) ConsumeStamina(UseStaminaCost());
}

} // namespace Saltwake::World
