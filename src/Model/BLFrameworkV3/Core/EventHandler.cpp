/*
 * Runs a stored handler through its type-erased invoker and compares handlers by owner, method and
 * function.
 */
#include "Model/BLFrameworkV3/Core/EventHandler.h"

namespace Saltwake::BL {

void EventHandler::operator()(const CoreParams& params, const void* args) const {
    // Checked at every call, since an earlier handler of the same event may have released this
    // one's owner.
    if (!IsOrphaned()) _invoke(*this, params, args);
}

bool EventHandler::operator==(const EventHandler& other) const {
    return _owner.Identity() == other._owner.Identity() && _method == other._method &&
           _function == other._function;
}

const void* EventHandler::Require(const void* args) {
    if (!args)
        throw NullReferenceError("The event was raised without the arguments that its category declares");
    return args;
}

} // namespace Saltwake::BL
