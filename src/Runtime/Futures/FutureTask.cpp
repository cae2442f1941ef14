/*
 * Runs the task's work inside Run and sends a failure to the exception listeners before it reaches
 * the caller.
 */
#include "Runtime/Futures/FutureTask.h"

namespace Saltwake::Futures {

void FutureTaskBase::AddExceptionListener(ExceptionListener listener) {
    const std::scoped_lock lock(_exceptionMutex);
    _exception.Add(std::move(listener));
}

void FutureTaskBase::RemoveExceptionListener(const ExceptionListener& listener) {
    const std::scoped_lock lock(_exceptionMutex);
    _exception.Remove(listener);
}

void FutureTaskBase::OnRun() {
    try {
        Work();
    } catch (const std::exception& failure) {
        // Taken under the lock but called outside it, so a listener may itself add or remove
        // listeners without a deadlock.
        TakeExceptionListeners()(failure);
        throw;
    }
    Complete();
}

Signal<const std::exception&> FutureTaskBase::TakeExceptionListeners() {
    const std::scoped_lock lock(_exceptionMutex);
    return std::exchange(_exception, {});
}

} // namespace Saltwake::Futures
