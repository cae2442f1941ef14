/*
 * Starts members up to the limit, then one more for each that ends, and watches the started ones
 * to know when the last is over.
 */
#include "Runtime/Futures/SemaphoreFuture.h"

#include "Runtime/Futures/FutureWatcher.h"

namespace Saltwake::Futures {

SemaphoreFuture::SemaphoreFuture(int simultaneously, const FutureList& futures)
    : _simultaneously(simultaneously), _futureWatcher(New<FutureWatcher>()) {
    Initialize(futures);
}

void SemaphoreFuture::OnRun() {
    if (_futures.empty()) return Complete();
    for (int started = 0; started < _simultaneously && !_futures.empty(); ++started) RunNext();
}

FutureList SemaphoreFuture::Awaited() const {
    return _futureWatcher->Futures();
}

void SemaphoreFuture::OnMemberEnded(IFuture&) {
    // With a limit of 2 and members a, b and c, the end of a starts c; the end of b finds nothing
    // to start but c still watched, and the end of c completes.
    if (!_futures.empty()) RunNext();
    else if (_futureWatcher->FuturesCount() == 0) Complete();
}

void SemaphoreFuture::ForgetMembers() {
    CombinedFuture::ForgetMembers();
    _futureWatcher->ForgetFutures();
}

void SemaphoreFuture::RunNext() {
    const Ref<IFuture> next = TakeNext();
    _futureWatcher->AddFuture(next); // Listens first, so the member has left it when we hear of its end.
    Await(*next);
    next->Run();
}

} // namespace Saltwake::Futures
