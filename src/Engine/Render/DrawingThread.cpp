/*
 * Passes recorded tasks to a single thread by swapping two command lists. The recording thread
 * fills one while the other runs, and swaps them only under the lock once the running one is
 * finished, which `_busy` tells. Tasks and their data lie in reused chunks, so a list must be run
 * or cleared before its memory is used again. Failures are collected as text and logged on the
 * recording side.
 */
#include "Engine/Render/DrawingThread.h"

#include "Base/Errors.h"
#include "Base/Log.h"

#include <algorithm>
#include <ctime>

namespace Saltwake::Engine {
namespace {

/// Enough for the vertices of a frame of a busy fight in a few chunks.
constexpr std::size_t ChunkBytes = std::size_t{256} << 10;

DrawingThread* current = nullptr;
thread_local bool onDrawingThread = false;

// Processor time of the calling thread alone, so time spent blocked does not count.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string Describe(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An unknown error";
    }
}

} // namespace

void* CommandList::Allocate(std::size_t bytes, std::size_t alignment) {
    for (;;) {
        if (_chunk == _chunks.size()) _chunks.emplace_back();
        Chunk& chunk = _chunks[_chunk];
        // Rounds up to the alignment: 13 used bytes with an alignment of 8 give 16.
        const std::size_t at = (_used + alignment - 1) / alignment * alignment;
        if (at + bytes <= chunk.Size) {
            _used = at + bytes;
            return chunk.Bytes.get() + at;
        }
        // Nothing in this chunk is in use yet, so it can be replaced without leaving a task or
        // kept data dangling.
        if (_used == 0) {
            // Grown rather than added to, so that a list holds no more chunks than its busiest use needed.
            const std::size_t size = std::max(ChunkBytes, 2 * (bytes + alignment));
            chunk = {std::make_unique_for_overwrite<std::byte[]>(size), size};
            continue;
        }
        // The rest of this chunk stays unused until the list is reset.
        ++_chunk;
        _used = 0;
    }
}

void CommandList::Clear() {
    for (Node* node = _first; node;) {
        Node* next = node->Next;
        // False destroys the task without running it.
        node->Call(node, false);
        node = next;
    }
    Reset();
}

void CommandList::Reset() {
    _first = _last = nullptr;
    _chunk = 0;
    _used = 0;
}

std::size_t CommandList::Capacity() const {
    std::size_t bytes = 0;
    for (const Chunk& chunk : _chunks) bytes += chunk.Size;
    return bytes;
}

DrawingThread::DrawingThread() : _recorder(std::this_thread::get_id()) {
    if (current) throw InvalidOperationError("Only one drawing thread runs at a time");
    _thread = std::thread([this] { Loop(); });
    current = this;
}

DrawingThread::~DrawingThread() {
    current = nullptr;
    {
        std::unique_lock lock(_guard);
        WaitForIdle(lock);
        // What was recorded but never submitted still runs before the thread ends.
        if (!_recording->IsEmpty()) {
            std::swap(_recording, _running);
            _busy = true;
        }
        _stopping = true;
        _handedOver.notify_one();
        WaitForIdle(lock);
        LogFailures(lock);
    }
    _thread.join();
}

DrawingThread* DrawingThread::Current() {
    return current;
}

bool DrawingThread::IsOnIt() {
    return onDrawingThread;
}

void DrawingThread::RequireRecorder() const {
    if (std::this_thread::get_id() != _recorder)
        throw InvalidOperationError("Only the thread that made the drawing thread records for it");
}

void DrawingThread::Loop() {
    onDrawingThread = true;
    std::unique_lock lock(_guard);
    for (;;) {
        _handedOver.wait(lock, [this] { return _busy || _stopping; });
        // Stopping counts only when no list is pending, so the last one handed over is run first.
        if (!_busy) return;
        // `_running` is read without the lock: while `_busy` is set, the recording thread does not
        // touch it.
        lock.unlock();
        const double start = ThreadSeconds();
        std::vector<std::string> failures;
        _running->RunAll([&](const std::exception_ptr& thrown) { failures.push_back(Describe(thrown)); });
        const double spent = ThreadSeconds() - start;
        lock.lock();
        _seconds += spent;
        std::ranges::move(failures, std::back_inserter(_failures));
        _busy = false;
        _idle.notify_all();
    }
}

void DrawingThread::WaitForIdle(std::unique_lock<std::mutex>& lock) {
    _idle.wait(lock, [this] { return !_busy; });
}

void DrawingThread::LogFailures(std::unique_lock<std::mutex>& lock) {
    if (_failures.empty()) return;
    // Taken out under the lock but logged without it, so that logging does not hold up the drawing
    // thread.
    const std::vector<std::string> failures = std::exchange(_failures, {});
    lock.unlock();
    for (const std::string& failure : failures) Log::Error("{}", failure);
    lock.lock();
}

void DrawingThread::Submit() {
    RequireRecorder();
    std::unique_lock lock(_guard);
    WaitForIdle(lock);
    // Set before the count goes up: if 3 lists were handed over, 0 to 2 are done now.
    _finished = _handed;
    LogFailures(lock);
    // An empty list is not handed over and uses up no number.
    if (_recording->IsEmpty()) return;
    std::swap(_recording, _running);
    ++_handed;
    _busy = true;
    _handedOver.notify_one();
}

void DrawingThread::Complete() {
    // Submitting waits for the list before; the wait below is for the one just handed over.
    Submit();
    std::unique_lock lock(_guard);
    WaitForIdle(lock);
    _finished = _handed;
    LogFailures(lock);
}

double DrawingThread::TakeSeconds() {
    const std::scoped_lock lock(_guard);
    return std::exchange(_seconds, 0);
}

} // namespace Saltwake::Engine
