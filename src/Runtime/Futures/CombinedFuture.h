#pragma once

#include "Runtime/Futures/Future.h"

#include <deque>

namespace Saltwake::Futures {

/// What the futures that run a group have in common. A group is done when its members have ended,
/// however they ended; cancelling or forcing the group does the same to those that are running.
class CombinedFuture : public Future, public IFutureCollection {
public:
    bool AddFuture(Ref<IFuture> future) final;
    FutureList Futures() const final { return {_futures.begin(), _futures.end()}; }
    int FuturesCount() const final { return static_cast<int>(_futures.size()); }
    bool IsStranded() const final;

    /// Adds each of the futures, skipping those that are refused.
    Ref<IFuture> Initialize(const FutureList& futures);

protected:
    /// The members whose end the group is listening for.
    virtual FutureList Awaited() const = 0;
    virtual void OnMemberEnded(IFuture& member) = 0;
    virtual void ForgetMembers() { _futures.clear(); }

    void Await(IFuture& member);
    Ref<IFuture> TakeNext();

    std::deque<Ref<IFuture>> _futures;

private:
    void OnComplete() final;
    void OnAbandon() final;
    FutureList StopAwaiting();

    bool _isAbandoned = false;
};

} // namespace Saltwake::Futures
