#pragma once

#include "Base/Delegate.h"
#include "Runtime/ZelmoFrameworkV2/Library.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Saltwake::Zelmo {
class IDroppableObject;
}

/// The process-wide bus for notifications that belong to no one object. Main thread only.
///
///     inline const std::string Sunk = GEvent::GetUniqueCategory();
///     GEvent::Attach(Sunk, {this, &Harbour::OnSunk}, this);
///     GEvent::Call(Sunk, ship);
///
/// A handler takes the argument as an `Object*`, or takes nothing. A plain value travels in a Box.
namespace Saltwake::Zelmo::GEvent {

using Handler = Delegate<void(Object*)>;

/// "#0", "#1" and so on. Safe during static initialisation.
std::string GetUniqueCategory();

/// A local subscription ends when `binder` is dropped, and at the latest with the next restart. A global one
/// outlives both.
void Attach(std::string_view category, Handler handler, IDroppableObject* binder = nullptr,
            bool global = false);

/// Removes every subscription of `handler` that was made with the same flag.
void Detach(std::string_view category, const Handler& handler, bool global = false);
void DetachCategory(std::string_view category);
void DetachFromLocalSubscriptions();
void DetachAll();

/// Calls the handlers that were subscribed when the call began, in the order they subscribed.
void Call(std::string_view category, Object* argument = nullptr);

/// How many subscriptions there are, global and local: a number that grows from one restart to the next
/// shows a handler that is never let go.
std::size_t SubscriptionCount();

} // namespace Saltwake::Zelmo::GEvent
