/*
 * Runs one member at a time: the end of each calls RunNext, which completes the sequence once none
 * is left.
 */
#include "Runtime/Futures/SequenceFuture.h"

namespace Saltwake::Futures {

FutureList SequenceFuture::Awaited() const {
    return _current ? FutureList{_current} : FutureList{};
}

void SequenceFuture::ForgetMembers() {
    CombinedFuture::ForgetMembers();
    _current = nullptr;
}

void SequenceFuture::RunNext() {
    if (_futures.empty()) return Complete();
    _current = TakeNext();
    Await(*_current->Run());
}

} // namespace Saltwake::Futures
