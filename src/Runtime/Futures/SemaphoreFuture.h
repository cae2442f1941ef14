#pragma once

#include "Runtime/Futures/CombinedFuture.h"

namespace Saltwake::Futures {

class FutureWatcher;

/// Runs its members in order, a limited number at a time. Its pending members are those that have
/// not started.
class SemaphoreFuture final : public CombinedFuture {
public:
    explicit SemaphoreFuture(int simultaneously, const FutureList& futures = {});

private:
    void OnRun() override;
    FutureList Awaited() const override;
    void OnMemberEnded(IFuture& member) override;
    void ForgetMembers() override;
    void RunNext();

    int _simultaneously;
    Ref<FutureWatcher> _futureWatcher;
};

} // namespace Saltwake::Futures
