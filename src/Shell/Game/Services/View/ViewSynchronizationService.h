#pragma once

#include "Base/Enum.h"
#include "Base/OrderedMap.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

enum class ViewSynchronizationType { None, LowHP };
SALTWAKE_ENUM_NAMES(ViewSynchronizationType, None, LowHP)

/// Keeps the looping animations of different widgets in phase: each starts its own at the time of a clock
/// that they share. A clock runs while it has users. One for each load of the player.
class ViewSynchronizationService final : public Object, public IDestroyable {
public:
    ViewSynchronizationService();

    /// The first user starts the clock, and its `time` stays the period, in seconds.
    void Attach(ViewSynchronizationType type, float time);
    void Detach(ViewSynchronizationType type);

    // Within the period, in seconds and from 0 to 1. Both throw for a clock without users.
    float GetSynchronizationTime(ViewSynchronizationType type) const;
    float GetSynchronizationNormalizedTime(ViewSynchronizationType type) const;

    void Destroy() override;

private:
    struct SynchronizationTime {
        int Users = 0;
        float MaxTime = 0;
        float Time = 0;
        float NormalizedTime = 0;
    };

    void Advance();

    OrderedMap<ViewSynchronizationType, SynchronizationTime> _clocks;
    Ref<ControlLoopTransit> _loopTransit = New<ControlLoopTransit>();
};

} // namespace Saltwake::Game
