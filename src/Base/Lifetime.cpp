#include "Base/Lifetime.h"

#include "Base/Object.h"

#include <mutex>
#include <vector>

namespace Saltwake {
namespace {

struct CollectionQueue {
    std::mutex mutex;
    std::vector<Lifetime*> waiting;
    std::vector<Lifetime*> batch; // Kept between frames for its capacity.
    bool isCollecting = false;

    bool TakeBatch() {
        batch.clear();
        const std::scoped_lock lock(mutex);
        batch.swap(waiting);
        return !batch.empty();
    }
};

// Never destroyed, because statics release their references in any order at exit.
CollectionQueue& Queue() {
    static auto* queue = new CollectionQueue;
    return *queue;
}

} // namespace

void Lifetime::Release() {
    uint32_t before = _strong.load(std::memory_order_relaxed);
    uint32_t after;
    do {
        after = before == OneReference ? Queued : before - OneReference;
    } while (!_strong.compare_exchange_weak(before, after, std::memory_order_acq_rel));

    if (before == OneReference) {
        CollectionQueue& queue = Queue();
        const std::scoped_lock lock(queue.mutex);
        queue.waiting.push_back(this);
    }
}

void Lifetime::ReleaseWeak() {
    if (_weak.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void Lifetime::CollectQueued() {
    CollectionQueue& queue = Queue();
    if (queue.isCollecting) return;
    queue.isCollecting = true;
    // Freeing an object releases its members, so a chain of any length unwinds batch by batch.
    while (queue.TakeBatch()) {
        for (Lifetime* lifetime : queue.batch) lifetime->FreeUnlessRevived();
    }
    queue.isCollecting = false;
}

void Lifetime::FreeUnlessRevived() {
    uint32_t state = _strong.load(std::memory_order_acquire);
    while (state != Queued) {
        if (_strong.compare_exchange_weak(state, state & ~Queued, std::memory_order_acq_rel)) return;
    }
    _isExpired = true;
    delete _object;
    ReleaseWeak();
}

} // namespace Saltwake
