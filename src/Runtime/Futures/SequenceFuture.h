#pragma once

#include "Runtime/Futures/CombinedFuture.h"

namespace Saltwake::Futures {

/// Runs its members one after another. Its pending members are those that have not started; when it
/// ends early they are dropped, neither run nor cancelled.
class SequenceFuture final : public CombinedFuture {
public:
    explicit SequenceFuture(const FutureList& futures = {}) { Initialize(futures); }

private:
    void OnRun() override { RunNext(); }
    FutureList Awaited() const override;
    void OnMemberEnded(IFuture&) override { RunNext(); }
    void ForgetMembers() override;
    void RunNext();

    Ref<IFuture> _current;
};

} // namespace Saltwake::Futures
