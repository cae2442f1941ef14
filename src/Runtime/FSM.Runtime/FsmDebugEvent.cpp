/*
 * Forwards each debug event call to one process-wide EventBus, so those who report and those who
 * listen need no reference to each other.
 */
#include "Runtime/FSM.Runtime/FsmDebugEvent.h"

namespace Saltwake::FSM {
namespace {

// Never destroyed: its handlers must not be released among the static destructors.
EventBus& TheBus() {
    // The bus is made on the first call, so it is there even for a call from another static's
    // initialiser.
    static EventBus& bus = *new EventBus;
    return bus;
}

} // namespace

void FsmDebugEvent::Attach(std::string_view category, EventBus::Handler method, bool global) {
    TheBus().Attach(category, std::move(method), global);
}

void FsmDebugEvent::Detach(std::string_view category, const EventBus::Handler& method, bool global) {
    TheBus().Detach(category, method, global);
}

void FsmDebugEvent::DetachCategory(std::string_view category) {
    TheBus().DetachCategory(category);
}

void FsmDebugEvent::DetachFromLocalSubscriptions() {
    TheBus().DetachFromLocalSubscriptions();
}

void FsmDebugEvent::Call(std::string_view category, Object* argument) {
    TheBus().Call(category, argument);
}

} // namespace Saltwake::FSM
