/*
 * Plays a low-health clip in phase with a shared clock; the flag pairs each Attach with one
 * Detach.
 */
#include "World/Game.World/UI/Hud/LowHealthPulse.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"

#include <utility>

namespace Saltwake::World {

void LowHealthPulse::Start(ViewSynchronizationService& clocks, ClipPlayer& animation) {
    if (_on) return;
    clocks.Attach(ViewSynchronizationType::LowHP, animation.Length(animation.DefaultClipName()));
    animation.Play();
    // Set after Play, so the clip joins at the clock's current phase instead of at its own
    // beginning.
    animation.SetNormalizedTime(clocks.GetSynchronizationNormalizedTime(ViewSynchronizationType::LowHP));
    _on = true;
}

void LowHealthPulse::Stop(ViewSynchronizationService& clocks, ClipPlayer& animation) {
    if (!std::exchange(_on, false)) return;
    animation.Stop();
    clocks.Detach(ViewSynchronizationType::LowHP);
}

} // namespace Saltwake::World
