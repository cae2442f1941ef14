#pragma once

#include "Runtime/Futures/CombinedFuture.h"

namespace Saltwake::Futures {

/// Runs its members all at once. Its pending members are those that have not ended.
class CompositeFuture final : public CombinedFuture {
public:
    explicit CompositeFuture(const FutureList& futures = {}) { Initialize(futures); }

private:
    void OnRun() override;
    FutureList Awaited() const override { return Futures(); }
    void OnMemberEnded(IFuture& member) override;
};

} // namespace Saltwake::Futures
