#pragma once

#include "Engine/Input/InputSimulator.h"

#include <string_view>

namespace Saltwake::Play {

/// The one key that a walk holds down: holding another lets the one held go first, holding "" lets it go,
/// and so does the end of the walk, however it ends.
class HeldKey {
public:
    HeldKey() = default;
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    ~HeldKey() { Hold(""); }

    /// Empty while none is held.
    std::string_view Key() const { return _key; }

    void Hold(std::string_view key) {
        if (key == _key) return;
        if (!_key.empty()) Engine::InputSimulator::KeyUp(_key);
        if (!key.empty()) Engine::InputSimulator::KeyDown(key);
        _key = key;
    }

private:
    std::string_view _key;
};

} // namespace Saltwake::Play
