#pragma once

#include "Runtime/Futures/FutureBase.h"

namespace Saltwake::Futures {

/// The base of nearly every future: main thread only, and open to re-entrant calls.
///
/// A running future stays alive until it ends, so it can be started and forgotten.
class Future : public FutureBase {
public:
    Ref<IFuture> Run() final;
    void Complete(bool force = false) final;
    /// Fails for a promise that has not ended.
    void Cancel() final;
    void ReUse() override;

    /// Lets go of every running future that IsStranded, without calling any listener. A restart
    /// needs this: it discards the loops' behaviours, and with them what would have ended each wait.
    static void AbandonStranded();
    /// The same for every running future, when the application ends.
    static void AbandonAll();

protected:
    /// The work starts. It may complete the future on the spot.
    virtual void OnRun() = 0;
    /// The future has just ended, done or cancelled; its listeners are called next.
    virtual void OnComplete() = 0;
    /// Forget whatever leads back to this future, and run no game logic. Its owner may still cancel
    /// it later, so OnComplete must bear what this leaves behind.
    virtual void OnAbandon() {}

private:
    static constexpr size_t NotRunning = SIZE_MAX;

    void End();
    void Abandon();
    void LeaveRunning();

    size_t _runningIndex = NotRunning;
};

} // namespace Saltwake::Futures
