#pragma once

#include <cstdint>

namespace Saltwake::BL {

/// The clock of one load of the player state, and the counter that orders its event subscriptions.
class ContextSession {
public:
    static constexpr int64_t NotOverridden = -1;

    /// Unix milliseconds on the server's clock. Every rule about time reads this.
    int64_t UtcNow() const;
    /// Makes `UtcNow` follow the server from now on. Called once, on a new session.
    void SetupServerTime(int64_t serverTimeMs) { _deltaTime = serverTimeMs - UtcNow(); }

    /// A fixed time for `UtcNow` to give, or `NotOverridden`.
    int64_t OverriddenTime() const { return _overriddenTime; }
    void SetOverriddenTime(int64_t timeMs) { _overriddenTime = timeMs; }

    /// The number that the next subscription gets.
    int EventAttachId() const { return _eventAttachId; }
    void SetEventAttachId(int id) { _eventAttachId = id; }

private:
    int64_t _deltaTime = 0;
    int64_t _overriddenTime = NotOverridden;
    int _eventAttachId = 0;
};

} // namespace Saltwake::BL
