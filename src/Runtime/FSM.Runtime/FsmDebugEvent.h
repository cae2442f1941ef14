#pragma once

#include "Runtime/FSM.Runtime/Library.h"
#include "Runtime/ZelmoFrameworkV2/Events/EventBus.h"

namespace Saltwake::FSM {

class FsmState;

/// A component that shows its machine to a debugger.
class IFsmDebugMode {
public:
    virtual ~IFsmDebugMode() = default;

    virtual std::string StateGuid() const = 0;
    virtual void EnableDebugging() = 0;
    virtual void DisableDebugging() = 0;
};

/// The argument of FsmDebugEvent::ExitWithEvent.
struct FsmTransition final : Object {
    FsmTransition(Ref<FsmState> from, std::string_view name) : state(std::move(from)), eventName(name) {}

    Ref<FsmState> state;
    std::string eventName;
};

/// What machines in debug mode report about themselves.
namespace FsmDebugEvent {

/// These carry the state's id, a Box<std::string>.
inline constexpr std::string_view EnterState = "EnterState";
inline constexpr std::string_view ExitState = "ExitState";

/// These carry the action's index, a Box<int>.
inline constexpr std::string_view EnterAction = "EnterAction";
inline constexpr std::string_view ExitAction = "ExitAction";

/// Carries an FsmTransition.
inline constexpr std::string_view ExitWithEvent = "ExitWithEvent";

void Attach(std::string_view category, EventBus::Handler method, bool global = false);
void Detach(std::string_view category, const EventBus::Handler& method, bool global = false);
void DetachCategory(std::string_view category);
void DetachFromLocalSubscriptions();
void Call(std::string_view category, Object* argument);

} // namespace FsmDebugEvent

} // namespace Saltwake::FSM
