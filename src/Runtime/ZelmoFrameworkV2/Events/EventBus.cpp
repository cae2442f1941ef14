/*
 * Maps each category to its subscriptions in order of attachment; a repeated Attach adds a second
 * entry, so its handler is called twice, while one Detach removes both.
 */
#include "Runtime/ZelmoFrameworkV2/Events/EventBus.h"

namespace Saltwake::Zelmo {

void EventBus::Attach(std::string_view category, Handler handler, bool global) {
    _actions[std::string(category)].push_back({std::move(handler), global});
}

std::size_t EventBus::Count() const {
    std::size_t count = 0;
    for (const auto& [category, subscriptions] : _actions) count += subscriptions.size();
    return count;
}

void EventBus::Detach(std::string_view category, const Handler& handler, bool global) {
    if (const auto found = _actions.find(category); found != _actions.end()) {
        std::erase(found->second, Subscription{handler, global});
        if (found->second.empty()) _actions.erase(found);
    }
}

void EventBus::DetachCategory(std::string_view category) {
    // A map's erase takes a string_view key only from C++23 on, hence the string.
    _actions.erase(std::string(category));
}

void EventBus::DetachFromLocalSubscriptions() {
    for (auto& [category, subscriptions] : _actions) {
        std::erase_if(subscriptions, [](const Subscription& subscription) { return !subscription.global; });
    }
}

void EventBus::DetachAll() {
    _actions.clear();
}

void EventBus::Call(std::string_view category, Object* argument) const {
    if (const auto found = _actions.find(category); found != _actions.end()) {
        // The copy lets a handler attach or detach while the call runs; one detached meanwhile is
        // still called this time.
        for (const std::vector snapshot = found->second; const Subscription& subscription : snapshot) {
            subscription.handler(argument);
        }
    }
}

} // namespace Saltwake::Zelmo
