#pragma once

#include "Runtime/Futures/ThreadSafeFuture.h"

#include <variant>

namespace Saltwake::Futures {

/// A thread-safe future that does one piece of work on the thread that runs it.
///
/// When the work fails, the exception listeners hear of it, the failure goes on to the caller of
/// Run, and the task stays running.
class FutureTaskBase : public ThreadSafeFuture {
public:
    using ExceptionListener = Delegate<void(const std::exception&)>;

    void AddExceptionListener(ExceptionListener listener);
    void RemoveExceptionListener(const ExceptionListener& listener);

private:
    virtual void Work() = 0;
    void OnRun() final;
    void OnComplete() final {}
    Signal<const std::exception&> TakeExceptionListeners();

    std::mutex _exceptionMutex;
    Signal<const std::exception&> _exception;
};

/// Calls a function with a state, and keeps what it returns.
template <class T, class R = void>
class FutureTask final : public FutureTaskBase {
public:
    FutureTask(Delegate<R(T)> func, T state) : _func(std::move(func)), _state(std::move(state)) {}

    /// Meaningful once the task is done.
    const auto& Result() const { return _result; }

private:
    void Work() override {
        if constexpr (std::is_void_v<R>) _func(_state);
        else _result = _func(_state);
    }

    Delegate<R(T)> _func;
    T _state;
    std::conditional_t<std::is_void_v<R>, std::monostate, R> _result{};
};

} // namespace Saltwake::Futures
