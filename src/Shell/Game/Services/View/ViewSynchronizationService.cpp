/*
 * Runs one clock for each synchronization type and advances them all in LateUpdate. Attach and
 * Detach count the users of a clock, which exists only while that count is above zero. Readers get
 * the values computed by the latest Advance.
 */
#include "Shell/Game/Services/View/ViewSynchronizationService.h"

#include "Base/Strings.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

#include <cmath>

namespace Saltwake::Game {

ViewSynchronizationService::ViewSynchronizationService() {
    _loopTransit->LoopOn(Loops::LateUpdate, {this, &ViewSynchronizationService::Advance});
    _loopTransit->Play();
}

void ViewSynchronizationService::Attach(ViewSynchronizationType type, float time) {
    if (type == ViewSynchronizationType::None)
        throw ArgumentError("Attach SynchronizationType must be not None");
    SynchronizationTime& clock = _clocks[type];
    if (++clock.Users == 1) clock.MaxTime = time;
}

void ViewSynchronizationService::Detach(ViewSynchronizationType type) {
    if (type == ViewSynchronizationType::None)
        throw ArgumentError("Detach SynchronizationType must be not None");
    SynchronizationTime* clock = _clocks.Find(type);
    if (!clock)
        throw InvalidOperationError(
            fmt::format("Synchronizations for type {} already empty", EnumName(type)));
    // Removing the clock discards its phase and period, so the next Attach starts again from zero.
    if (--clock->Users == 0) _clocks.Remove(type);
}

float ViewSynchronizationService::GetSynchronizationTime(ViewSynchronizationType type) const {
    return _clocks.At(type).Time;
}

float ViewSynchronizationService::GetSynchronizationNormalizedTime(ViewSynchronizationType type) const {
    return _clocks.At(type).NormalizedTime;
}

void ViewSynchronizationService::Destroy() {
    _clocks.Clear();
    _loopTransit->Drop();
}

void ViewSynchronizationService::Advance() {
    for (auto& [type, clock] : _clocks) {
        // Without a positive period the clock stays at 0, which also keeps the division below from
        // dividing by zero.
        if (clock.MaxTime <= 0) continue;
        // The remainder carries over the wrap: with a period of 2, 1.9 plus 0.3 gives 0.2,
        // normalized 0.1.
        clock.Time = std::fmod(clock.Time + LTime::DeltaTime(), clock.MaxTime);
        clock.NormalizedTime = clock.Time / clock.MaxTime;
    }
}

} // namespace Saltwake::Game
