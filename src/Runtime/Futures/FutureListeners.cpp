/*
 * Keeps completion listeners in the order they were added and calls those whose wanted end matches
 * the future's.
 */
#include "Runtime/Futures/FutureListeners.h"

#include <algorithm>

namespace Saltwake::Futures {

void CompletionListeners::CallIfWanted(FutureCompletionState state, const FutureListener& listener,
                                       IFuture& future) {
    using enum FutureCompletionState;
    // Both skips the flags; a state other than Both or Done is matched against IsCancelled.
    if (state == Both || (state == Done ? future.IsDone() : future.IsCancelled())) listener(future);
}

void CompletionListeners::Add(FutureCompletionState state, FutureListener listener) {
    _entries.push_back({state, std::move(listener)});
}

void CompletionListeners::Remove(const FutureListener& listener) {
    const auto entry = std::ranges::find(_entries, listener, &Entry::listener);
    // A listener added twice needs two removals, and an absent one is ignored.
    if (entry != _entries.end()) _entries.erase(entry);
}

void CompletionListeners::operator()(IFuture& future) const {
    for (const auto& [state, listener] : _entries) CallIfWanted(state, listener, future);
}

} // namespace Saltwake::Futures
