#pragma once

#include "Base/OrderedMap.h"
#include "Base/Signal.h"
#include "Runtime/FSM.Runtime/FsmState.h"

#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::FSM {

/// A named way into a machine.
struct FsmInputEvent {
    std::string name;
    FsmStateLink to;
};

/// A state machine built from an "fsm-runtime" document. Its host binds the objects that the actions need,
/// starts it with an input event, ticks it every frame and drops it at the end.
class Fsm final : public Object {
    // What a tick reads, beside the object's header.
    Ref<FsmState> _current;
    bool _debugMode = false;

public:
    /// Raised once by Drop, and then emptied.
    Signal<Fsm&> Dropped;

    /// Asks the root component to start its other machines: the input event, whether they are to copy this
    /// machine's objects, and this machine.
    Signal<const std::string&, bool, Fsm&> ExternalEventCalled;

    explicit Fsm(const RawNode& node);

    /// Starts or restarts the machine by the first input of that name. Returns whether a state was entered.
    bool StartWithEvent(std::string_view inputEventName, const Fsm* copyValuesFrom = nullptr);
    void Tick(float deltaTime);

    /// Leaves the current state for the one with this key, which may be the same one. Where an action that
    /// the exit finishes moves the machine on itself, that later transition wins.
    void ToState(std::string_view guid);
    /// The same for a link of this machine's, which keeps the state for the next time.
    void ToState(FsmStateLink& link);

    /// Exits the current state; the machine idles until it is started again.
    void Cancel();
    void Drop();

    void CallRootComponent(const std::string& inputEventName, bool copyFsmValues);

    /// The state entered last; none before the first start.
    FsmState* Current() const { return _current.Held(); }
    bool IsActiveState(const FsmState& state) const { return Current() == &state; }
    const OrderedMap<std::string, Ref<FsmState>>& States() const { return _states; }
    const std::string& CurrentInputEventName() const { return _currentInputEventName; }

    /// Adds the object or replaces the one under that key.
    void BindObject(std::string_view key, Ref<Object> object);
    void UnbindObject(std::string_view key);
    void UnbindAllObjects();
    bool ContainsKey(std::string_view key) const;
    const OrderedMap<std::string, Ref<Object>>& GetAllObjects() const { return _objects; }

    /// Throws when the key is not bound or holds something else. A plain value is read as a Box.
    template <class T>
    Ref<T> GetObject(std::string_view key) const {
        return Cast<T>(_objects.At(key));
    }

    /// While this is on, the machine reports its steps to FsmDebugEvent.
    bool DebugMode() const { return _debugMode; }
    void SetDebugMode(bool debug);

private:
    void ToState(FsmState& target);

    std::vector<FsmInputEvent> _inputs;
    OrderedMap<std::string, Ref<FsmState>> _states;
    OrderedMap<std::string, Ref<Object>> _objects;
    std::string _currentInputEventName;
    /// Counts the transitions begun, so that one can tell whether another has begun during its exit.
    int _transitions = 0;
};

} // namespace Saltwake::FSM
