/*
 * Holds the flags and listener lists from which a future answers queries. Apart from the promise
 * mark, the flags are changed by Future, its friend, and classes derived from that read them
 * through the getters. The listener methods use them to choose between storing a listener and
 * calling it.
 */
#pragma once

#include "Runtime/Futures/FutureListeners.h"

namespace Saltwake::Futures {

/// The flags and the listener bookkeeping of every main-thread future.
class FutureBase : public IFuture {
public:
    bool IsCancelled() const final { return _isCancelled; }
    bool IsDone() const final { return _isDone; }
    bool IsRun() const final { return _isRun; }
    bool IsCompletedForcibly() const final { return _isCompletedForcibly; }
    bool IsPromise() const final { return _isPromise; }
    // There is no way back. Future::Cancel throws for a promise that has not ended, while Complete
    // still ends it.
    void SetAsPromise() { _isPromise = true; }

    Ref<IFuture> AddListenerOnStart(FutureListener listener) final;
    Ref<IFuture> AddListener(FutureCompletionState state, FutureListener listener) final;
    Ref<IFuture> AddListenerOnFinalize(FutureListener listener) final;

    void RemoveListenerOnStart(const FutureListener& listener) final;
    void RemoveListener(const FutureListener& listener) final;
    void RemoveListenerOnFinalize(const FutureListener& listener) final;

private:
    friend class Future;

    FutureListeners _listeners;
    bool _isCancelled = false;
    bool _isDone = false;
    // Stays true after the end until ReUse clears it, so it means started, not still running.
    bool _isRun = false;
    bool _isCompletedForcibly = false;
    bool _isPromise = false;
};

} // namespace Saltwake::Futures
