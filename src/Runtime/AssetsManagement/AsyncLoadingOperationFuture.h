#pragma once

#include "Engine/Assets/Operation.h"
#include "Runtime/AssetsManagement/Library.h"
#include "Runtime/Futures/Future.h"

namespace Saltwake::AssetsManagement {

/// One engine operation as a future. It begins when the future runs, and the future is done when it ends,
/// even in failure: ask Succeeded. Cancelling the future does not stop the operation.
class AsyncLoadingOperationFuture : public Future {
public:
    explicit AsyncLoadingOperationFuture(Delegate<Ref<Operation>()> start) : _start(std::move(start)) {}

    /// Empty until the future runs.
    const Ref<Operation>& Handle() const { return _handle; }
    bool Succeeded() const { return _handle && _handle->Succeeded(); }

private:
    void OnRun() final;
    void OnComplete() final { StopListening(); }
    void OnAbandon() final { StopListening(); }
    void OnOperationCompleted() { Complete(); }
    void StopListening();

    Delegate<Ref<Operation>()> _start;
    Ref<Operation> _handle;
};

/// The same for an operation with a result.
template <class T>
class AsyncLoadingOperationFutureOf final : public AsyncLoadingOperationFuture {
public:
    explicit AsyncLoadingOperationFutureOf(Delegate<Ref<OperationOf<T>>()> start)
        : AsyncLoadingOperationFuture(std::move(start)) {}

    /// The default value unless the operation has succeeded.
    T Result() const { return Succeeded() ? static_cast<const OperationOf<T>&>(*Handle()).Result : T{}; }
};

/// Completes as soon as it runs.
class CompletedFuture final : public Future {
    void OnRun() override { Complete(); }
    void OnComplete() override {}
};

} // namespace Saltwake::AssetsManagement
