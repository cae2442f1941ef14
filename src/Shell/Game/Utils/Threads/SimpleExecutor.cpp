#include "Shell/Game/Utils/Threads/SimpleExecutor.h"

#include "Base/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Saltwake::Game {

struct SimpleExecutor::Shared {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Job> jobs;
    std::stop_source cancellation;
    bool running = false;
    /// However the source is stopped, through Cancel or through a copy of it, the queue goes with it.
    std::stop_callback<std::function<void()>> dropJobs{cancellation.get_token(), [this] {
                                                           const std::scoped_lock lock(mutex);
                                                           jobs.clear();
                                                       }};
};

namespace {

void Process(const std::shared_ptr<SimpleExecutor::Shared>& shared) {
    const std::stop_token token = shared->cancellation.get_token();
    while (!token.stop_requested()) {
        SimpleExecutor::Job job;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, token, [&] { return !shared->jobs.empty(); });
            // The wait also ends with jobs still queued when the stop comes before they are dropped.
            if (token.stop_requested()) break;
            job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
            shared->running = true;
        }
        // A failing job must neither end the thread nor reach the game.
        Log::Guarded([&] { job(); });
        {
            const std::scoped_lock lock(shared->mutex);
            shared->running = false;
        }
    }
    Log::Info("SimpleExecutor: OperationCanceledException");
}

} // namespace

SimpleExecutor::SimpleExecutor(Priority) : _shared(std::make_shared<Shared>()) {
    // The platforms' threads take no portable priority; every job here is a small file write.
    std::thread(Process, _shared).detach();
}

SimpleExecutor::~SimpleExecutor() {
    Cancel();
}

void SimpleExecutor::AddJob(Job job) {
    {
        std::scoped_lock lock(_shared->mutex);
        if (_shared->cancellation.stop_requested()) return;
        _shared->jobs.push_back(std::move(job));
    }
    _shared->wake.notify_one();
}

int SimpleExecutor::JobsCount() const {
    std::scoped_lock lock(_shared->mutex);
    return static_cast<int>(_shared->jobs.size());
}

void SimpleExecutor::Cancel() {
    // Not under the lock, which the stop's own callback takes to drop the queue.
    _shared->cancellation.request_stop();
}

bool SimpleExecutor::IsBusy() const {
    std::scoped_lock lock(_shared->mutex);
    return _shared->running || !_shared->jobs.empty();
}

std::stop_source SimpleExecutor::Cancellation() const {
    return _shared->cancellation;
}

} // namespace Saltwake::Game
