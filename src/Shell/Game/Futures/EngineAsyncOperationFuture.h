#pragma once

#include "Base/Signal.h"
#include "Runtime/Futures/Future.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class HttpExchange;
class Operation;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// Waits for work of the engine, a load or an HTTP exchange, and is done when that is over, even in
/// failure. Cancelling the future does not stop the work.
class EngineAsyncOperationFuture final : public Future {
public:
    /// Begins the operation when the future runs. If there is none, the future is cancelled.
    explicit EngineAsyncOperationFuture(Delegate<Ref<Operation>()> begin);
    explicit EngineAsyncOperationFuture(Ref<Operation> operation);
    explicit EngineAsyncOperationFuture(Ref<HttpExchange> exchange);

private:
    void OnRun() override;
    void OnComplete() override { Forget(); }
    void OnAbandon() override { Forget(); }
    /// Null when there is nothing to wait for.
    Signal<>* Completion() const;
    bool IsWorkDone() const;
    void OnWorkCompleted();
    void Forget();

    Delegate<Ref<Operation>()> _begin;
    Ref<Operation> _operation;
    Ref<HttpExchange> _exchange;
};

} // namespace Saltwake::Game
