#pragma once

#include "Base/Signal.h"
#include "Runtime/Futures/IFuture.h"

namespace Saltwake::Futures {

/// The completion listeners of one future, each with the end that it waits for.
class CompletionListeners {
public:
    /// Calls the listener if the future ended in the way that it waits for.
    static void CallIfWanted(FutureCompletionState state, const FutureListener& listener, IFuture& future);

    void Add(FutureCompletionState state, FutureListener listener);
    /// Removes the earliest entry with an equal listener, whatever its state.
    void Remove(const FutureListener& listener);
    void operator()(IFuture& future) const;

private:
    struct Entry {
        FutureCompletionState state;
        FutureListener listener;
    };

    std::vector<Entry> _entries;
};

/// Everything that listens to one future. Each list is taken out before it is called, so it is
/// called once, and as it stood at that moment.
struct FutureListeners {
    Signal<IFuture&> Started;
    CompletionListeners Completed;
    Signal<IFuture&> Finalized;
};

} // namespace Saltwake::Futures
