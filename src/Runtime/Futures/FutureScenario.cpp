/*
 * Collects futures into steps and plays the steps in order. AddFuture fills the open composite,
 * Next moves it to the end of a sequence, and Run starts that sequence. Every end, natural or
 * cancelled, goes through Reset, because a sequence that has run takes no more members.
 */
#include "Runtime/Futures/FutureScenario.h"

#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/Futures/SequenceFuture.h"

namespace Saltwake::Futures {

FutureScenario::FutureScenario() {
    Reset();
}

bool FutureScenario::AddFuture(Ref<IFuture> future) {
    return !IsRun() && future && !future->IsRun() && _current->AddFuture(future);
}

void FutureScenario::Next() {
    // An empty step is not added, so repeated calls do nothing.
    if (_current->FuturesCount() > 0)
        _sequenceFuture->AddFuture(std::exchange(_current, New<CompositeFuture>()));
}

void FutureScenario::Run() {
    if (IsRun() || IsEmpty()) return;
    _sequenceFuture->Run()->AddListener(FutureCompletionState::Both,
                                        {this, &FutureScenario::OnSequenceEnded});
}

void FutureScenario::Cancel() {
    // Let go first, or the cancelling would reach OnSequenceEnded and report true as well.
    _sequenceFuture->RemoveListener({this, &FutureScenario::OnSequenceEnded});
    _sequenceFuture->Cancel();
    Completed(false);
    Reset();
}

bool FutureScenario::IsEmpty() const {
    return _sequenceFuture->FuturesCount() == 0 && _current->FuturesCount() == 0;
}

bool FutureScenario::IsRun() const {
    return _sequenceFuture->IsRun();
}

void FutureScenario::OnSequenceEnded() {
    Completed(true);
    Reset();
}

void FutureScenario::Reset() {
    _sequenceFuture = New<SequenceFuture>();
    _current = New<CompositeFuture>();
}

} // namespace Saltwake::Futures
