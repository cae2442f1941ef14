#pragma once

#include <deque>
#include <vector>

namespace Saltwake::Engine {

/// What is held on all devices, and the changes that wait for `Input::Update`. Each key, button and
/// axis is a numbered channel. Sources are kept apart, so that letting go on one device does not
/// release what another still holds. For the input layer's own use.
class ControlState {
public:
    /// A key's channel is its scancode.
    static constexpr int ButtonChannel(int button) { return 512 + button; }
    static constexpr int AxisChannel(int axis) { return 544 + axis; }
    static constexpr int ChannelCount = 552;

    /// Gamepads go by their SDL instance ids, which are never negative.
    static constexpr int KeyboardSource = -1;

    struct Change {
        int Source;
        int Channel;
        float Value;
    };

    static ControlState& Instance();

    int NewVirtualSource() { return --_lastVirtualSource; }

    /// The changes of one call take effect together.
    void Queue(std::vector<Change> changes);
    /// Lets go of all that the source holds by then.
    void QueueRelease(int source);
    std::size_t QueuedCount() const { return _queue.size(); }
    void ApplyNext();

    /// How far any source pushes the channel towards `direction` (1 or -1), from 0 to 1.
    float Read(int channel, float direction) const;

    void Clear();

private:
    static constexpr int AllChannels = -1;

    std::vector<Change> _held;
    std::deque<std::vector<Change>> _queue;
    int _lastVirtualSource = KeyboardSource;
};

} // namespace Saltwake::Engine
