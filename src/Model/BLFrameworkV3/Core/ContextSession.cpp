/*
 * An overridden time is given as it stands; the server offset applies only to the local clock.
 */
#include "Model/BLFrameworkV3/Core/ContextSession.h"

#include "Base/Clock.h"

namespace Saltwake::BL {

int64_t ContextSession::UtcNow() const {
    return _overriddenTime != NotOverridden ? _overriddenTime : Clock::UtcNowMs() + _deltaTime;
}

} // namespace Saltwake::BL
