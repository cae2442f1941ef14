/*
 * Turns taps on an interactive object's button into one action per lock period. Click sets the
 * lock, starts the timer that will clear it, and only then runs the kind's InnerOnClick; dropping
 * the button drops a running timer too.
 */
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"

namespace Saltwake::World {

void InteractiveObjectButtonUIBaseView::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Required("Button", Button);
    fields.Required("Icon", Icon);
}

void InteractiveObjectButtonUIBase::OnInitialize() {
    UIObject::OnInitialize();
    _lock = false;
    OnClick(View().Button.Get(), {this, &InteractiveObjectButtonUIBase::Click});
}

void InteractiveObjectButtonUIBase::OnDrop() {
    if (const Ref<ITimer> timer = std::exchange(_unlockTimer, nullptr); timer && timer->Alive())
        timer->Drop();
    UIObject::OnDrop();
}

void InteractiveObjectButtonUIBase::Click() {
    // With a LockTime of 1, taps at 0 s and 0.4 s run the action once, and a tap at 1.2 s runs it
    // again.
    if (_lock) return;
    _lock = true;
    if (_unlockTimer && _unlockTimer->Alive()) _unlockTimer->Drop();
    _unlockTimer =
        TimerUtil::CreateRealtime(Loops::Timer, LockTime, {this, &InteractiveObjectButtonUIBase::Unlock},
                                  this, /*once=*/true, /*callInCurrentFrame=*/false);
    // Comes last because the action may close the button: OnDrop can only drop a timer that
    // already exists.
    InnerOnClick();
}

} // namespace Saltwake::World
