/*
 * Starts its members together and completes when the last has ended, or at once if there are none.
 */
#include "Runtime/Futures/CompositeFuture.h"

#include <algorithm>

namespace Saltwake::Futures {

void CompositeFuture::OnRun() {
    if (_futures.empty()) return Complete();
    // Futures() is a copy, so a member that ends at once can be erased from _futures meanwhile.
    for (const Ref<IFuture>& member : Futures()) Await(*member->Run());
}

void CompositeFuture::OnMemberEnded(IFuture& member) {
    const auto position = std::find(_futures.begin(), _futures.end(), &member);
    if (position != _futures.end()) _futures.erase(position);
    if (_futures.empty()) Complete();
}

} // namespace Saltwake::Futures
