/*
 * Forwards subscriptions and calls to one EventBus made at first use, and ties a subscription to
 * its binder through the binder's Dropped signal.
 */
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"

#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Runtime/ZelmoFrameworkV2/Events/EventBus.h"

namespace Saltwake::Zelmo {
namespace {

// Never destroyed: its handlers must not be released among the static destructors.
EventBus& TheBus() {
    static EventBus& bus = *new EventBus;
    return bus;
}

} // namespace

std::string GEvent::GetUniqueCategory() {
    static int uniqueCounter = 0;
    return "#" + std::to_string(uniqueCounter++);
}

void GEvent::Attach(std::string_view category, Handler handler, IDroppableObject* binder, bool global) {
    if (binder) {
        // The category is copied because the view may not outlive this call, and the handler
        // because it is moved into the bus below. Detaching with the local flag spares a global
        // subscription, but takes every local one of the same category and handler, even one made
        // with another binder.
        binder->Dropped.Add(
            [category = std::string(category), handler] { Detach(category, handler, /*global=*/false); });
    }
    TheBus().Attach(category, std::move(handler), global);
}

void GEvent::Detach(std::string_view category, const Handler& handler, bool global) {
    TheBus().Detach(category, handler, global);
}

void GEvent::DetachCategory(std::string_view category) {
    TheBus().DetachCategory(category);
}

void GEvent::DetachFromLocalSubscriptions() {
    TheBus().DetachFromLocalSubscriptions();
}

void GEvent::DetachAll() {
    TheBus().DetachAll();
}

std::size_t GEvent::SubscriptionCount() {
    return TheBus().Count();
}

void GEvent::Call(std::string_view category, Object* argument) {
    TheBus().Call(category, argument);
}

} // namespace Saltwake::Zelmo
