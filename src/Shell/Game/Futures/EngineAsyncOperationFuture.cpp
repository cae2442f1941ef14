/*
 * Turns an engine operation or an HTTP exchange into a future by listening to its completion
 * signal. Completion and abandonment both go through Forget, which takes the listener off and
 * releases the work.
 */
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"

#include "Engine/Assets/Operation.h"
#include "Engine/Platform/HttpClient.h"

namespace Saltwake::Game {

EngineAsyncOperationFuture::EngineAsyncOperationFuture(Delegate<Ref<Operation>()> begin)
    : _begin(std::move(begin)) {}

EngineAsyncOperationFuture::EngineAsyncOperationFuture(Ref<Operation> operation)
    : _operation(std::move(operation)) {}

EngineAsyncOperationFuture::EngineAsyncOperationFuture(Ref<HttpExchange> exchange)
    : _exchange(std::move(exchange)) {}

void EngineAsyncOperationFuture::OnRun() {
    if (_begin) _operation = _begin();
    // Work that is already over completes the future at once, since its signal may have fired
    // before there was a listener.
    if (!Completion()) Cancel();
    else if (IsWorkDone()) Complete();
    else Completion()->Add({this, &EngineAsyncOperationFuture::OnWorkCompleted});
}

Signal<>* EngineAsyncOperationFuture::Completion() const {
    if (_operation) return &_operation->Completed;
    return _exchange ? &_exchange->Completed : nullptr;
}

bool EngineAsyncOperationFuture::IsWorkDone() const {
    return _operation ? _operation->IsDone() : _exchange && _exchange->IsDone();
}

void EngineAsyncOperationFuture::OnWorkCompleted() {
    if (IsWorkDone()) Complete();
    else Cancel();
}

void EngineAsyncOperationFuture::Forget() {
    // The signal has to be found before the references are cleared, because Completion looks it up
    // through them.
    if (Signal<>* completion = Completion())
        completion->Remove({this, &EngineAsyncOperationFuture::OnWorkCompleted});
    _begin = nullptr;
    _operation = nullptr;
    _exchange = nullptr;
}

} // namespace Saltwake::Game
