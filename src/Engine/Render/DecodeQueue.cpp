#include "Engine/Render/DecodeQueue.h"

#include "Base/Errors.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/BlockTexels.h"
#include "Engine/Render/ClearRuns.h"

#include <SDL_thread.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Saltwake::Engine {

struct PendingTexels::State {
    enum class Step : std::uint8_t { Waiting, Running, Done, Taken };

    std::function<std::vector<std::uint8_t>()> Work;
    /// What it holds while it is made and until it is taken.
    std::size_t Bytes = 0;
    Step Now = Step::Waiting;
    bool Wanted = false;
    /// Dropped while a worker made it: the worker lets go of it.
    bool Abandoned = false;
    std::vector<std::uint8_t> Texels;
    std::exception_ptr Error;
};

namespace {

using State = PendingTexels::State;
using Step = State::Step;

/// Each thread holds a decoded picture besides the one being read, so more would raise the peak of
/// memory more than they would shorten the loading.
constexpr unsigned MaxThreads = 3;
/// Larger blocks than this are mapped on their own.
constexpr int PictureBytes = 1 << 20;

/// Set as the workers end with the process, after which what is dropped is simply forgotten.
std::atomic<bool> workersGone = false;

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
        workersGone = true;
    }

    PendingTexels Add(std::size_t bytes, std::function<std::vector<std::uint8_t>()> work) {
        auto state = std::make_shared<State>();
        state->Work = std::move(work);
        state->Bytes = bytes;
        {
            const std::scoped_lock lock(_mutex);
            _waiting.push_back(state);
            const unsigned wanted = std::clamp(std::thread::hardware_concurrency(), 2u, MaxThreads + 1) - 1;
            if (_threads.size() < wanted && _idle == 0) _threads.emplace_back([this] { Work(); });
        }
        _wake.notify_one();
        return PendingTexels(std::move(state));
    }

    bool IsReady(State& state) {
        const std::scoped_lock lock(_mutex);
        if (state.Now == Step::Waiting && !state.Wanted) {
            state.Wanted = true;
            _wake.notify_all();
        }
        return state.Now == Step::Done;
    }

    std::vector<std::uint8_t> Take(State& state) {
        std::unique_lock lock(_mutex);
        if (state.Now == Step::Taken) throw InvalidOperationError("The texels were taken before");
        if (state.Now == Step::Waiting && !state.Wanted) {
            // Ahead of the rest, and past the bound: the workers always finish what is waited for.
            state.Wanted = true;
            _wake.notify_all();
        }
        _done.wait(lock, [&] { return state.Now == Step::Done; });
        Release(state);
        std::vector<std::uint8_t> texels = std::move(state.Texels);
        if (const std::exception_ptr error = std::exchange(state.Error, {})) std::rethrow_exception(error);
        return texels;
    }

    void Drop(State& state) {
        const std::scoped_lock lock(_mutex);
        switch (state.Now) {
        case Step::Waiting:
            std::erase_if(_waiting,
                          [&](const std::shared_ptr<State>& waiting) { return waiting.get() == &state; });
            state.Now = Step::Taken;
            break;
        case Step::Running: state.Abandoned = true; break;
        case Step::Done:
            Release(state);
            state.Texels = {};
            break;
        case Step::Taken: break;
        }
    }

    std::size_t Held() {
        const std::scoped_lock lock(_mutex);
        return _held;
    }

    std::size_t MostHeld() {
        const std::scoped_lock lock(_mutex);
        return _mostHeld;
    }

    void ResetHeld(std::size_t limit) {
        {
            const std::scoped_lock lock(_mutex);
            _limit = limit;
            _mostHeld = _held;
        }
        _wake.notify_all();
    }

private:
    /// Under the lock: the texels are taken, or let go of, and others may be made in their place.
    void Release(State& state) {
        state.Now = Step::Taken;
        _held -= state.Bytes;
        _wake.notify_all();
    }

    /// Under the lock: the first job that is wanted now, else the first that the bound lets through.
    std::deque<std::shared_ptr<State>>::iterator Next() {
        const auto wanted = std::ranges::find_if(_waiting, [](const auto& state) { return state->Wanted; });
        if (wanted != _waiting.end()) return wanted;
        if (!_waiting.empty() && (_held == 0 || _held + _waiting.front()->Bytes <= _limit))
            return _waiting.begin();
        return _waiting.end();
    }

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _wake.wait(lock, [this] { return _stopping || Next() != _waiting.end(); });
            --_idle;
            if (_stopping) {
                // What the decoder kept for this thread, such as the text of its last error.
                SDL_TLSCleanup();
                return;
            }
            const auto next = Next();
            const std::shared_ptr<State> state = *next;
            _waiting.erase(next);
            state->Now = Step::Running;
            _held += state->Bytes;
            _mostHeld = std::max(_mostHeld, _held);
            lock.unlock();
            std::vector<std::uint8_t> texels;
            std::exception_ptr error;
            try {
                texels = std::exchange(state->Work, {})();
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            if (state->Abandoned) {
                Release(*state);
                continue;
            }
            state->Texels = std::move(texels);
            state->Error = error;
            state->Now = Step::Done;
            _done.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<std::shared_ptr<State>> _waiting;
    std::vector<std::thread> _threads;
    std::size_t _limit = DecodeQueue::HeldLimit;
    std::size_t _held = 0;
    std::size_t _mostHeld = 0;
    unsigned _idle = 0;
    bool _stopping = false;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

} // namespace

PendingTexels::PendingTexels(std::shared_ptr<State> state) : _state(std::move(state)) {}

PendingTexels::PendingTexels(PendingTexels&& other) noexcept : _state(std::move(other._state)) {}

PendingTexels& PendingTexels::operator=(PendingTexels&& other) noexcept {
    if (this != &other) {
        Drop();
        _state = std::move(other._state);
    }
    return *this;
}

PendingTexels::~PendingTexels() {
    Drop();
}

void PendingTexels::Drop() {
    if (_state && !workersGone) TheWorkers().Drop(*_state);
    _state.reset();
}

bool PendingTexels::IsReady() {
    return _state && TheWorkers().IsReady(*_state);
}

std::vector<std::uint8_t> PendingTexels::Take() {
    if (!_state) throw InvalidOperationError("No texels are on their way");
    return TheWorkers().Take(*_state);
}

PendingTexels DecodeQueue::DecodeSqueezedPng(std::string bytes) {
    // The decoder's picture is the most that it holds at once.
    std::size_t texels = 0;
    try {
        const auto [width, height] = Bitmap::PngSize(bytes);
        texels = static_cast<std::size_t>(width) * height;
    } catch (const Error&) {
        // Decoding it tells what is wrong.
    }
    // The file's bytes go as soon as they are decoded.
    return TheWorkers().Add(texels * 4, [bytes = std::move(bytes)]() mutable {
        const std::string file = std::move(bytes);
        return Bitmap::DecodeSqueezedPng(file);
    });
}

PendingTexels DecodeQueue::SqueezeBlocks(std::string file) {
    const std::size_t size = file.size();
    return TheWorkers().Add(size, [file = std::move(file)]() mutable {
        const std::string bytes = std::move(file);
        return ClearRuns::Squeeze(BlockTexels::Blocks(bytes));
    });
}

PendingTexels DecodeQueue::Squeeze(std::vector<std::uint8_t> texels) {
    const std::size_t size = texels.size();
    return TheWorkers().Add(size, [texels = std::move(texels)]() mutable {
        const std::vector<std::uint8_t> whole = std::move(texels);
        return ClearRuns::Squeeze(whole);
    });
}

std::size_t DecodeQueue::Held() {
    return TheWorkers().Held();
}

std::size_t DecodeQueue::MostHeld() {
    return TheWorkers().MostHeld();
}

void DecodeQueue::ResetHeld(std::size_t limit) {
    TheWorkers().ResetHeld(limit);
}

} // namespace Saltwake::Engine
