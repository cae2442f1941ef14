#pragma once

#include "Runtime/Futures/Future.h"
#include "Runtime/Futures/Routine.h"

#include <functional>

namespace Saltwake::Futures {

/// Drives a step routine: done when the routine returns. Cancelling it cancels the future that the
/// routine waits for; completing it from outside leaves that future alone.
///
/// A failure of the routine reaches whoever drove the step, and the future stays running.
class CoroutineFutureBase : public Future {
public:
    /// Always fails: a routine runs once.
    void ReUse() final;
    bool IsStranded() const final;

protected:
    void Start(Routine routine);
    void OnComplete() override;
    void OnAbandon() override;

private:
    void Next();
    Ref<IFuture> Advance();

    Routine _routine;
    Ref<IFuture> _current;
    bool _isAdvancing = false;
};

/// A step routine as a future:
///
///     New<CoroutineFuture>(Open(0.5f))->Run();
///     New<CoroutineFuture>(&Door::Open, Ref(this), 0.5f)->Run();
///
/// Either way the arguments are taken now, and the routine starts when the future runs.
class CoroutineFuture final : public CoroutineFutureBase {
public:
    explicit CoroutineFuture(Routine routine);

    template <class Function, class... Args>
        requires std::is_invocable_r_v<Routine, Function&, Args&...>
    explicit CoroutineFuture(Function function, Args... args)
        : _func([=]() mutable { return std::invoke(function, args...); }) {}

private:
    void OnRun() override;
    void OnComplete() override;

    Delegate<Routine()> _func;
};

} // namespace Saltwake::Futures
