/*
 * Moves a future through run and end under one lock, while hooks and listeners are called after it
 * is released. Run, Complete and Cancel each test and set the flags in one locked step, so only
 * one caller gets through; Complete and Cancel then share End, which calls the hook, the
 * completion listeners and the finalize listeners in that order.
 */
#include "Runtime/Futures/ThreadSafeFuture.h"

namespace Saltwake::Futures {

template <class Listeners>
Listeners ThreadSafeFuture::Take(Listeners& listeners) {
    const std::scoped_lock lock(_syncRoot);
    // Swapped out whole, so a listener may call back into the future without a deadlock.
    return std::exchange(listeners, {});
}

Ref<IFuture> ThreadSafeFuture::AddListenerOnStart(FutureListener listener) {
    // Testing and adding share the lock, so a listener is either stored before Run sets the flag
    // or called below. The lock ends with the if statement.
    if (const std::scoped_lock lock(_syncRoot); !_isRun) {
        _listeners.Started.Add(std::move(listener));
        return this;
    }
    listener(*this);
    return this;
}

Ref<IFuture> ThreadSafeFuture::AddListener(FutureCompletionState state, FutureListener listener) {
    if (const std::scoped_lock lock(_syncRoot); !HasEnded()) {
        _listeners.Completed.Add(state, std::move(listener));
        return this;
    }
    CompletionListeners::CallIfWanted(state, listener, *this);
    return this;
}

Ref<IFuture> ThreadSafeFuture::AddListenerOnFinalize(FutureListener listener) {
    if (const std::scoped_lock lock(_syncRoot); !HasEnded()) {
        _listeners.Finalized.Add(std::move(listener));
        return this;
    }
    listener(*this);
    return this;
}

void ThreadSafeFuture::RemoveListenerOnStart(const FutureListener& listener) {
    const std::scoped_lock lock(_syncRoot);
    _listeners.Started.Remove(listener);
}

void ThreadSafeFuture::RemoveListener(const FutureListener& listener) {
    const std::scoped_lock lock(_syncRoot);
    _listeners.Completed.Remove(listener);
}

void ThreadSafeFuture::RemoveListenerOnFinalize(const FutureListener& listener) {
    const std::scoped_lock lock(_syncRoot);
    _listeners.Finalized.Remove(listener);
}

Ref<IFuture> ThreadSafeFuture::Run() {
    {
        const std::scoped_lock lock(_syncRoot);
        // A future that ended before it ran will not start any more.
        if (_isRun || HasEnded()) return this;
        _isRun = true;
    }
    OnRun();
    Take(_listeners.Started)(*this);
    return this;
}

void ThreadSafeFuture::Complete(bool force) {
    {
        const std::scoped_lock lock(_syncRoot);
        if (HasEnded()) return;
        // Set before _isDone, as readers without the lock may ask for it as soon as they see the
        // end.
        _isCompletedForcibly = force;
        _isDone = true;
    }
    End();
}

void ThreadSafeFuture::Cancel() {
    {
        const std::scoped_lock lock(_syncRoot);
        if (_isPromise || HasEnded()) return;
        _isCancelled = true;
    }
    End();
}

void ThreadSafeFuture::ReUse() {
    throw NotSupportedError("ThreadSafeFuture::ReUse/A thread-safe future cannot run twice");
}

void ThreadSafeFuture::End() {
    OnComplete();
    Take(_listeners.Completed)(*this);
    Take(_listeners.Finalized)(*this);
}

} // namespace Saltwake::Futures
