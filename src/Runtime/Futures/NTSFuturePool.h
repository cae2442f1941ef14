#pragma once

#include "Runtime/Futures/IFuture.h"

#include <typeindex>

namespace Saltwake::Futures {

/// Keeps futures that have ended, by class, to be used again. Not thread-safe.
class NTSFuturePool {
public:
    /// The future comes back to the pool by itself when it ends.
    template <class T>
    static Ref<T> Take() {
        const Ref<T> future = TakeUnsafe<T>();
        future->AddListenerOnFinalize(&Return<T>);
        return future;
    }

    /// The caller returns the future.
    template <class T>
    static Ref<T> TakeUnsafe() {
        const Ref<T> kept = IFuture::StaticCast<T>(TakeKept(typeid(T)));
        if (!kept) return New<T>();
        kept->ReUse();
        return kept;
    }

    /// Fails for a class of which no future was ever taken.
    template <class T>
    static void Return(IFuture& future) {
        Keep(typeid(T), future);
    }

    static void Clean();

private:
    static Ref<IFuture> TakeKept(std::type_index type);
    static void Keep(std::type_index type, IFuture& future);
};

} // namespace Saltwake::Futures
