#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace Saltwake::Engine {

/// Tasks in the order they were added, and the data that they read, in chunks that are kept for the next
/// use: a list recorded frame after frame allocates nothing once it has grown.
class CommandList {
public:
    CommandList() = default;
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;
    ~CommandList() { Clear(); }

    template <class F>
    void Add(F&& task) {
        using Task = std::decay_t<F>;
        struct Holder : Node {
            explicit Holder(F&& task) : Work(std::forward<F>(task)) {}
            Task Work;
        };
        auto* holder = new (Allocate(sizeof(Holder), alignof(Holder))) Holder(std::forward<F>(task));
        holder->Call = [](Node* node, bool run) {
            auto* self = static_cast<Holder*>(node);
            // Destroyed whether it runs or throws.
            struct Ender {
                Holder* Which;
                ~Ender() { Which->~Holder(); }
            } ender{self};
            if (run) self->Work();
        };
        (_last ? _last->Next : _first) = holder;
        _last = holder;
    }

    /// A copy that lives as long as the list holds its tasks.
    template <class T>
    std::span<T> Keep(std::span<const T> items) {
        // Never destroyed.
        static_assert(std::is_trivially_destructible_v<T>);
        if (items.empty()) return {};
        auto* copy = static_cast<T*>(Allocate(items.size_bytes(), alignof(T)));
        std::uninitialized_copy(items.begin(), items.end(), copy);
        return {copy, items.size()};
    }

    bool IsEmpty() const { return !_first; }
    /// Runs every task in turn, and empties the list. A task that throws has `failed` called with what it
    /// threw, and the rest still run.
    template <class OnFailure>
    void RunAll(OnFailure&& failed) {
        for (Node* node = _first; node;) {
            Node* next = node->Next;
            try {
                node->Call(node, true);
            } catch (...) {
                failed(std::current_exception());
            }
            node = next;
        }
        Reset();
    }
    /// Destroys the tasks without running them.
    void Clear();
    /// The bytes that the chunks hold, used or not.
    std::size_t Capacity() const;

private:
    struct Node {
        Node* Next = nullptr;
        void (*Call)(Node* node, bool run) = nullptr;
    };
    struct Chunk {
        std::unique_ptr<std::byte[]> Bytes;
        std::size_t Size = 0;
    };

    void* Allocate(std::size_t bytes, std::size_t alignment);
    void Reset();

    std::vector<Chunk> _chunks;
    std::size_t _chunk = 0;
    std::size_t _used = 0;
    Node* _first = nullptr;
    Node* _last = nullptr;
};

/// The thread that makes every call into the graphics driver. The thread that made it records what is to be
/// drawn, and hands a list over at a time: while the drawing thread works through one, the next is recorded.
/// What must answer at once is run and waited for. What a task that is not waited for throws is logged by the
/// recording thread when it next hands a list over or waits.
class DrawingThread {
public:
    DrawingThread();
    /// Runs what was recorded, and joins the thread.
    ~DrawingThread();
    DrawingThread(const DrawingThread&) = delete;
    DrawingThread& operator=(const DrawingThread&) = delete;

    /// The one that is running, or null.
    static DrawingThread* Current();
    /// True on a drawing thread.
    static bool IsOnIt();

    /// Adds a task to the list being recorded. Only the thread that made this one records.
    template <class F>
    void Post(F&& task) {
        RequireRecorder();
        _recording->Add(std::forward<F>(task));
    }
    /// A copy of data for the tasks recorded, which lives until they have run.
    template <class T>
    std::span<T> Keep(std::span<const T> items) {
        RequireRecorder();
        return _recording->Keep(items);
    }

    /// Records a task, hands it over with what came before it and waits for its result; what it throws is
    /// thrown here.
    template <class F>
    auto Run(F&& task) -> std::invoke_result_t<F&> {
        using Result = std::invoke_result_t<F&>;
        std::exception_ptr thrown;
        if constexpr (std::is_void_v<Result>) {
            Post([&] {
                try {
                    task();
                } catch (...) {
                    thrown = std::current_exception();
                }
            });
            Complete();
            if (thrown) std::rethrow_exception(thrown);
        } else {
            std::optional<Result> result;
            Post([&] {
                try {
                    result.emplace(task());
                } catch (...) {
                    thrown = std::current_exception();
                }
            });
            Complete();
            if (thrown) std::rethrow_exception(thrown);
            return std::move(*result);
        }
    }

    /// Waits until the list handed over before has been worked through, then hands over what was recorded
    /// since: so at most one list is in flight.
    void Submit();
    /// Hands over what was recorded, and waits until all of it has run.
    void Complete();
    /// The processor time that the drawing thread has spent on its lists since the last call.
    double TakeSeconds();

    /// The number of the list being recorded: lists are numbered from 0 in the order they are handed over.
    std::uint64_t Recording() const { return _handed; }
    /// Every list numbered below this one has been worked through, so what its tasks read is free again.
    /// Known to the recording thread alone, which learns it as it hands lists over and waits.
    std::uint64_t Finished() const { return _finished; }

private:
    void RequireRecorder() const;
    void Loop();
    /// Under the lock.
    void WaitForIdle(std::unique_lock<std::mutex>& lock);
    void LogFailures(std::unique_lock<std::mutex>& lock);

    std::thread::id _recorder;
    /// Of the recording thread.
    std::uint64_t _handed = 0;
    std::uint64_t _finished = 0;
    std::unique_ptr<CommandList> _recording = std::make_unique<CommandList>();
    std::unique_ptr<CommandList> _running = std::make_unique<CommandList>();
    std::mutex _guard;
    std::condition_variable _handedOver;
    std::condition_variable _idle;
    bool _busy = false;
    bool _stopping = false;
    double _seconds = 0;
    std::vector<std::string> _failures;
    std::thread _thread;
};

} // namespace Saltwake::Engine
