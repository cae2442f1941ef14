/*
 * Stores the listeners of a future, or calls them at once when their moment has passed: after the
 * start for start listeners, after the end for the others. A caller can therefore subscribe
 * without checking how far the future has come.
 */
#include "Runtime/Futures/FutureBase.h"

namespace Saltwake::Futures {

Ref<IFuture> FutureBase::AddListenerOnStart(FutureListener listener) {
    // Future::Run sets _isRun before it calls the stored listeners, so one added from such a call
    // runs immediately.
    if (_isRun) listener(*this);
    else _listeners.Started.Add(std::move(listener));
    return this;
}

Ref<IFuture> FutureBase::AddListener(FutureCompletionState state, FutureListener listener) {
    // The wanted end still counts here: a Done listener added to a cancelled future is dropped
    // uncalled.
    if (HasEnded()) CompletionListeners::CallIfWanted(state, listener, *this);
    else _listeners.Completed.Add(state, std::move(listener));
    return this;
}

Ref<IFuture> FutureBase::AddListenerOnFinalize(FutureListener listener) {
    if (HasEnded()) listener(*this);
    else _listeners.Finalized.Add(std::move(listener));
    return this;
}

void FutureBase::RemoveListenerOnStart(const FutureListener& listener) {
    _listeners.Started.Remove(listener);
}

void FutureBase::RemoveListener(const FutureListener& listener) {
    _listeners.Completed.Remove(listener);
}

void FutureBase::RemoveListenerOnFinalize(const FutureListener& listener) {
    _listeners.Finalized.Remove(listener);
}

} // namespace Saltwake::Futures
