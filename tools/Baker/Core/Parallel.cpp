/*
 * Hands out indices from one counter to the calling thread and to helpers hired while cores are
 * free; failures wait until all have ended.
 */
#include "Baker/Core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <semaphore>
#include <thread>
#include <vector>

namespace Saltwake::Baker {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    // Shared by nested calls. The caller works too, so 8 cores leave 7 permits, and an unknown
    // core count of 0 leaves none.
    static std::counting_semaphore<> idleCores(std::max(1u, std::thread::hardware_concurrency()) - 1);

    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto runNext = [&] {
        const size_t index = next++;
        if (index >= count) {
            return false;
        }
        try {
            work(index);
        } catch (...) {
            // Each index has its own slot, so no lock is needed.
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> workers;
    do {
        // Asked before every item, so that a long job picks up the cores that short ones leave.
        while (next + 1 < count && idleCores.try_acquire()) {
            workers.emplace_back([&] {
                while (runNext()) {
                }
                idleCores.release();
            });
        }
    } while (runNext());
    // Joins the helpers, which still use the locals above.
    workers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace Saltwake::Baker
