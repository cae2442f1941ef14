#include "Engine/Input/ControlState.h"

#include <algorithm>
#include <cmath>

namespace Saltwake::Engine {

namespace {

// Heroes act on any deflection at all, so each axis has a dead zone of its own: a thumb that drifts a
// little downward while running must not crouch.
constexpr float DeadZone = 0.3f;
// Many sticks never quite reach their rim.
constexpr float FullDeflection = 0.9f;

float WithoutDeadZone(float value) {
    const float strength = std::clamp((std::abs(value) - DeadZone) / (FullDeflection - DeadZone), 0.0f, 1.0f);
    return std::copysign(strength, value);
}

} // namespace

ControlState& ControlState::Instance() {
    // Never destroyed: on-screen controls let go in their destructors, however late those run.
    static ControlState& state = *new ControlState;
    return state;
}

void ControlState::Queue(std::vector<Change> changes) {
    _queue.push_back(std::move(changes));
}

void ControlState::QueueRelease(int source) {
    Queue({{source, AllChannels, 0}});
}

void ControlState::ApplyNext() {
    if (_queue.empty()) return;
    for (Change change : _queue.front()) {
        std::erase_if(_held, [&](const Change& held) {
            return held.Source == change.Source &&
                   (change.Channel == AllChannels || held.Channel == change.Channel);
        });
        if (change.Channel >= AxisChannel(0)) change.Value = WithoutDeadZone(change.Value);
        if (change.Value != 0) _held.push_back(change);
    }
    _queue.pop_front();
}

float ControlState::Read(int channel, float direction) const {
    float strongest = 0;
    for (const Change& held : _held) {
        if (held.Channel == channel) strongest = std::max(strongest, held.Value * direction);
    }
    return strongest;
}

void ControlState::Clear() {
    _held.clear();
    _queue.clear();
}

} // namespace Saltwake::Engine
