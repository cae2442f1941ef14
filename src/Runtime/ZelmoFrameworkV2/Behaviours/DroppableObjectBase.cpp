#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"

#include "Base/ScopeExit.h"
#include "Runtime/Futures/FutureWatcher.h"

#include <exception>

namespace Saltwake::Zelmo {

FutureWatcher& DroppableObjectBase::Binder() {
    if (!_futureWatcher) _futureWatcher = New<FutureWatcher>();
    return *_futureWatcher;
}

void DroppableObjectBase::Drop() {
    // The object is still alive during OnDrop, and what it lets go of there may well ask to drop it.
    if (!_alive || _inOnDrop) return;

    _dropProcessing = _inOnDrop = true;
    const ScopeExit finish([this] { _dropProcessing = _inOnDrop = false; });
    std::exception_ptr failure;
    try {
        OnDrop();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && !EndAfterFailedDrop()) std::rethrow_exception(failure);
    End();
    if (failure) std::rethrow_exception(failure);
}

void DroppableObjectBase::End() {
    _alive = _inOnDrop = false;
    if (_futureWatcher) _futureWatcher->CancelFutures();
    Dropped(*this);
    Dropped.Clear();
}

void DroppableObjectBase::SetAlive() {
    _alive = true;
}

} // namespace Saltwake::Zelmo
