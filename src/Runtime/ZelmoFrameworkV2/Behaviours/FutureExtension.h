#pragma once

#include "Runtime/Futures/FutureWatcher.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"

namespace Saltwake::Zelmo::FutureExtension {

/// Has the future cancelled along with the watcher's others. Returns the future, as a Ref of its own type.
template <class Handle>
auto Bind(const Handle& future, FutureWatcher& watcher) {
    watcher.AddFuture(future);
    return Ref(future);
}

/// Has the future cancelled if `owner` is dropped before it ends. Returns the future.
template <class Handle>
auto Bind(const Handle& future, IDroppableObject* owner) {
    return Bind(future, Deref(owner).Binder());
}

} // namespace Saltwake::Zelmo::FutureExtension
