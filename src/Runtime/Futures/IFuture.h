#pragma once

#include "Base/Delegate.h"

#include <vector>

namespace Saltwake::Futures {

class IFuture;

/// Which ends a completion listener wants to hear of.
enum class FutureCompletionState { Done, Cancelled, Both };

using FutureListener = Delegate<void(IFuture&)>;
using FutureList = std::vector<Ref<IFuture>>;

/// One piece of asynchronous work. It is started once with Run and ends once, done or cancelled.
///
/// A listener added after the moment that it waits for is called at once. Listeners are let go when
/// the future ends. Operations that give back a future give back this one, for chaining.
class IFuture : public Object {
public:
    virtual bool IsCancelled() const = 0;
    virtual bool IsDone() const = 0;
    /// Stays set after the end.
    virtual bool IsRun() const = 0;
    virtual bool IsCompletedForcibly() const = 0;
    /// A promise is shared by several waiters, so none of them may cancel it.
    virtual bool IsPromise() const = 0;
    bool HasEnded() const { return IsDone() || IsCancelled(); }

    virtual Ref<IFuture> AddListenerOnStart(FutureListener listener) = 0;
    virtual Ref<IFuture> AddListener(FutureCompletionState state, FutureListener listener) = 0;
    /// Finalize listeners run last, after the completion listeners.
    virtual Ref<IFuture> AddListenerOnFinalize(FutureListener listener) = 0;

    virtual void RemoveListenerOnStart(const FutureListener& listener) = 0;
    virtual void RemoveListener(const FutureListener& listener) = 0;
    virtual void RemoveListenerOnFinalize(const FutureListener& listener) = 0;

    virtual Ref<IFuture> Run() = 0;
    virtual void Complete(bool force = false) = 0;
    virtual void Cancel() = 0;
    /// Makes a future that has ended fresh again.
    virtual void ReUse() = 0;

    /// How a waiter lets go of a future: work of its own is cancelled, shared work goes on.
    void CancelUnlessPromise() {
        if (!IsPromise()) Cancel();
    }

    /// True for a running future that nothing will ever end; see Future::AbandonStranded.
    virtual bool IsStranded() const { return false; }

    template <class T>
    Ref<T> Cast() {
        return StaticCast<T>(this);
    }

    template <class T>
    static Ref<T> StaticCast(IFuture* future) {
        return Saltwake::Cast<T>(future);
    }
};

/// A future that runs a group of others. It can be filled only before it runs.
class IFutureCollection {
public:
    virtual ~IFutureCollection() = default;

    /// Refuses none, a future that has ended, and any future once the group has run or ended.
    virtual bool AddFuture(Ref<IFuture> future) = 0;
    /// The members that are still pending.
    virtual FutureList Futures() const = 0;
    virtual int FuturesCount() const = 0;
};

} // namespace Saltwake::Futures
