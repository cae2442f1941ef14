#pragma once

#include "Base/Delegate.h"
#include "Runtime/ZelmoFrameworkV2/Library.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Zelmo {

/// Handlers by category, each subscribed as global or local: the table behind GEvent and FsmDebugEvent.
class EventBus {
public:
    using Handler = Delegate<void(Object*)>;

    void Attach(std::string_view category, Handler handler, bool global);

    /// Removes every subscription of `handler` that was made with the same flag.
    void Detach(std::string_view category, const Handler& handler, bool global);
    void DetachCategory(std::string_view category);
    void DetachFromLocalSubscriptions();
    void DetachAll();

    /// Calls the handlers that were subscribed when the call began, in the order they subscribed.
    void Call(std::string_view category, Object* argument) const;

    /// How many subscriptions there are, of every category.
    std::size_t Count() const;

private:
    struct Subscription {
        Handler handler;
        bool global;

        bool operator==(const Subscription&) const = default;
    };

    std::map<std::string, std::vector<Subscription>, std::less<>> _actions;
};

} // namespace Saltwake::Zelmo
