#pragma once

#include "Base/Signal.h"
#include "Runtime/Futures/FutureTask.h"

namespace Saltwake::Futures {

class CompositeFuture;
class SequenceFuture;

/// Builds and runs a scenario: its steps run one after another, the futures of a step all at once.
/// It is empty again after it has ended, and can be filled anew.
class FutureScenario final : public Object {
public:
    FutureScenario();

    /// Adds to the open step. Refuses while running, and any future that is not fresh.
    bool AddFuture(Ref<IFuture> future);

    template <class T>
    bool RunTask(std::type_identity_t<Delegate<void(T)>> action, T state) {
        return AddFuture(New<FutureTask<T>>(std::move(action), std::move(state)));
    }

    /// Closes the open step.
    void Next();
    /// Runs the closed steps; a step left open is discarded at the end.
    void Run();
    void Cancel();

    bool IsEmpty() const;
    bool IsRun() const;

    /// True when the scenario ended by itself, false when it was cancelled.
    Signal<bool> Completed;

private:
    void OnSequenceEnded();
    void Reset();

    Ref<SequenceFuture> _sequenceFuture;
    Ref<CompositeFuture> _current;
};

} // namespace Saltwake::Futures
