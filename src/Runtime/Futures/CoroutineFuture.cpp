#include "Runtime/Futures/CoroutineFuture.h"

#include "Base/ScopeExit.h"

namespace Saltwake::Futures {

void CoroutineFutureBase::ReUse() {
    throw NotSupportedError("CoroutineFuture::ReUse/A step routine cannot run twice");
}

bool CoroutineFutureBase::IsStranded() const {
    if (!IsRun() || HasEnded() || _isAdvancing) return false;
    // With nothing to wait for, the routine has failed or was abandoned.
    return !_current || _current->IsStranded();
}

void CoroutineFutureBase::Start(Routine routine) {
    _routine = std::move(routine);
    Next();
}

void CoroutineFutureBase::OnComplete() {
    const Ref<IFuture> awaited = std::exchange(_current, nullptr);
    _routine = {};
    if (awaited && IsCancelled()) {
        awaited->RemoveListener({this, &CoroutineFutureBase::Next});
        awaited->CancelUnlessPromise();
    }
}

void CoroutineFutureBase::OnAbandon() {
    if (_current) _current->RemoveListener({this, &CoroutineFutureBase::Next});
    _current = nullptr;
    _routine = {};
}

// A loop rather than a listener per step, so that a run of finished futures takes no stack.
void CoroutineFutureBase::Next() {
    _current = nullptr;
    while (!HasEnded()) {
        const Ref<IFuture> yielded = Advance();
        if (HasEnded()) return;
        if (!yielded->HasEnded()) {
            _current = yielded;
            yielded->AddListener(FutureCompletionState::Both, {this, &CoroutineFutureBase::Next});
            return;
        }
    }
}

Ref<IFuture> CoroutineFutureBase::Advance() {
    // The routine may end this very future, so its frame is held here while it executes.
    Routine routine = std::move(_routine);
    _isAdvancing = true;
    const ScopeExit stopAdvancing([this] { _isAdvancing = false; });
    if (!routine.Advance()) Complete();
    if (HasEnded()) return nullptr;
    _routine = std::move(routine);
    return _routine.Current();
}

CoroutineFuture::CoroutineFuture(Routine routine)
    : _func([routine = std::move(routine)]() mutable { return std::move(routine); }) {}

void CoroutineFuture::OnRun() {
    if (!HasEnded()) Start(std::exchange(_func, nullptr)());
}

void CoroutineFuture::OnComplete() {
    CoroutineFutureBase::OnComplete();
    _func = nullptr;
}

} // namespace Saltwake::Futures
