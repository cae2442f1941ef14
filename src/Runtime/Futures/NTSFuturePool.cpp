#include "Runtime/Futures/NTSFuturePool.h"

#include "Base/OrderedMap.h"

#include <deque>

namespace Saltwake::Futures {
namespace {

OrderedMap<std::type_index, std::deque<Ref<IFuture>>>& Pool() {
    static OrderedMap<std::type_index, std::deque<Ref<IFuture>>> pool;
    return pool;
}

} // namespace

// The queues stay, because futures that are out now will still come back.
void NTSFuturePool::Clean() {
    for (auto& [type, kept] : Pool()) kept.clear();
}

Ref<IFuture> NTSFuturePool::TakeKept(std::type_index type) {
    std::deque<Ref<IFuture>>& kept = Pool()[type];
    if (kept.empty()) return nullptr;
    Ref<IFuture> future = std::move(kept.front());
    kept.pop_front();
    return future;
}

void NTSFuturePool::Keep(std::type_index type, IFuture& future) {
    Pool().At(type).emplace_back(&future);
}

} // namespace Saltwake::Futures
