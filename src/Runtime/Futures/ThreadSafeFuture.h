#pragma once

#include "Runtime/Futures/FutureListeners.h"

#include <atomic>
#include <mutex>

namespace Saltwake::Futures {

/// A future that any thread may run, end or listen to, as long as it holds a Ref to it.
///
/// Hooks and listeners run on the thread that caused them, and never under the lock. Unlike Future
/// it calls OnRun before the start listeners, ignores the cancelling of a promise, and is never reused.
class ThreadSafeFuture : public IFuture {
public:
    bool IsCancelled() const final { return _isCancelled; }
    bool IsDone() const final { return _isDone; }
    bool IsRun() const final { return _isRun; }
    bool IsCompletedForcibly() const final { return _isCompletedForcibly; }
    bool IsPromise() const final { return _isPromise; }
    void SetAsPromise() { _isPromise = true; }

    Ref<IFuture> AddListenerOnStart(FutureListener listener) final;
    Ref<IFuture> AddListener(FutureCompletionState state, FutureListener listener) final;
    Ref<IFuture> AddListenerOnFinalize(FutureListener listener) final;

    void RemoveListenerOnStart(const FutureListener& listener) final;
    void RemoveListener(const FutureListener& listener) final;
    void RemoveListenerOnFinalize(const FutureListener& listener) final;

    Ref<IFuture> Run() final;
    void Complete(bool force = false) final;
    void Cancel() final;
    void ReUse() final;

protected:
    virtual void OnRun() = 0;
    virtual void OnComplete() = 0;

private:
    template <class Listeners>
    Listeners Take(Listeners& listeners);
    void End();

    std::mutex _syncRoot;
    FutureListeners _listeners;
    // Changed under the lock, read without it.
    std::atomic<bool> _isCancelled = false;
    std::atomic<bool> _isDone = false;
    std::atomic<bool> _isRun = false;
    std::atomic<bool> _isCompletedForcibly = false;
    std::atomic<bool> _isPromise = false;
};

} // namespace Saltwake::Futures
