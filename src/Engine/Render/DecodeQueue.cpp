#include "Engine/Render/DecodeQueue.h"

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/BlockTexels.h"
#include "Engine/Render/ClearRuns.h"

#include <SDL_thread.h>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Saltwake::Engine {
namespace {

using Job = std::packaged_task<std::vector<std::uint8_t>()>;

/// Each thread holds a decoded picture besides the one being read, so more would raise the peak of
/// memory more than they would shorten the loading.
constexpr unsigned MaxThreads = 3;
/// Larger blocks than this are mapped on their own.
constexpr int PictureBytes = 1 << 20;

class Workers {
public:
    Workers() {
#ifdef __GLIBC__
        // A picture freed on one thread after it was made on another stays with the arena of the thread that
        // made it, once the allocator has moved its threshold for mapping memory up to such sizes: each
        // thread would keep the largest it has seen. Mapped, a picture's memory goes back when it is freed.
        mallopt(M_MMAP_THRESHOLD, PictureBytes);
#endif
    }

    ~Workers() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    std::future<std::vector<std::uint8_t>> Add(Job job) {
        std::future<std::vector<std::uint8_t>> result = job.get_future();
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back(std::move(job));
            const unsigned wanted = std::clamp(std::thread::hardware_concurrency(), 2u, MaxThreads + 1) - 1;
            if (_threads.size() < wanted && _idle == 0) _threads.emplace_back([this] { Work(); });
        }
        _wake.notify_one();
        return result;
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            --_idle;
            if (_stopping) {
                // What the decoder kept for this thread, such as the text of its last error.
                SDL_TLSCleanup();
                return;
            }
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    std::vector<std::thread> _threads;
    unsigned _idle = 0;
    bool _stopping = false;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

} // namespace

std::future<std::vector<std::uint8_t>> DecodeQueue::DecodePng(std::string bytes) {
    // The task stays within the future's state until the texels are taken, which for a texture that is
    // never drawn is never: so the file's bytes go as soon as they are decoded.
    return TheWorkers().Add(Job([bytes = std::move(bytes)]() mutable {
        const std::string file = std::move(bytes);
        return Bitmap::DecodePremultipliedPng(file);
    }));
}

std::future<std::vector<std::uint8_t>> DecodeQueue::DecodeSqueezedPng(std::string bytes) {
    return TheWorkers().Add(Job([bytes = std::move(bytes)]() mutable {
        const std::string file = std::move(bytes);
        return Bitmap::DecodeSqueezedPng(file);
    }));
}

std::future<std::vector<std::uint8_t>> DecodeQueue::SqueezeBlocks(std::string file) {
    return TheWorkers().Add(Job([file = std::move(file)]() mutable {
        const std::string bytes = std::move(file);
        return ClearRuns::Squeeze(BlockTexels::Blocks(bytes));
    }));
}

std::future<std::vector<std::uint8_t>> DecodeQueue::Squeeze(std::vector<std::uint8_t> texels) {
    return TheWorkers().Add(Job([texels = std::move(texels)]() mutable {
        const std::vector<std::uint8_t> whole = std::move(texels);
        return ClearRuns::Squeeze(whole);
    }));
}

} // namespace Saltwake::Engine
