/*
 * Turns elapsed time into whole periods and hands them to the derived kind in a single OnPeriods
 * call.
 */
#include "Model/Game.Models/Effects/EffectBases.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

namespace Saltwake::Models {

void PeriodicEffect::Apply() {
    Effect::Apply();
    _lastTickTs = GetContext().UtcNow();
}

void PeriodicEffect::OnTick(int64_t, int64_t unixTimeMs) {
    const int64_t period = Description().TickRateMs;
    const int64_t count = period == 0 ? 0 : (unixTimeMs - _lastTickTs) / period;
    if (count < 1) return;
    OnPeriods(count);
    // With a period of 1000 and 2500 ms elapsed, count is 2 and 500 ms stay.
    _lastTickTs += period * count;
}

Json PeriodicEffect::Serialize() {
    return SerializeUtil::SetArgs(Effect::Serialize(), {{"last", _lastTickTs}});
}

} // namespace Saltwake::Models
