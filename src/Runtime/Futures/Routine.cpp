/*
 * Owns a coroutine frame and moves it one yield further per Advance, destroying it with the
 * Routine wherever it stands.
 */
#include "Runtime/Futures/Routine.h"

namespace Saltwake::Futures {

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::Advance() {
    if (!_handle || _handle.done()) return false;
    _handle.resume();
    // The promise caught the failure, so resume returned normally and the routine is already done.
    if (const std::exception_ptr failure = _handle.promise()._failure) std::rethrow_exception(failure);
    return !_handle.done();
}

} // namespace Saltwake::Futures
