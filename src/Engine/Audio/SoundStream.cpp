#include "Engine/Audio/SoundStream.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Saltwake::Engine {

/// What the reader and the worker share. The ring's pieces from `First` on, `Count` of them, are the
/// reader's; the worker writes the one after them, which nobody reads. Everything else is under the lock.
struct SoundStream::State {
    State(const std::filesystem::path& path, bool looping) : File(path), Looping(looping) {
        for (Slot& slot : Ring)
            slot.Samples.resize(static_cast<size_t>(FramesPerPiece * File.Format().Channels));
    }

    struct Slot {
        std::vector<int16_t> Samples;
        /// Of the samples, those that are the piece; none for the file's end.
        size_t Size = 0;
    };

    /// The worker's alone once the stream is made.
    SoundFile File;
    std::array<Slot, PiecesAhead> Ring;
    int First = 0;
    int Count = 0;
    bool Looping;
    /// The last piece made was the end, so the next one, if looping is wanted, starts the file again.
    bool AtEnd = false;
    /// The reader waits for a piece.
    bool Wanted = false;
    bool Decoding = false;
    /// The piece being made comes after an end at which the stream is now to stop.
    bool Discard = false;

    /// Whether the worker has a piece to make for it.
    bool NeedsPiece() const { return !Decoding && Count < PiecesAhead && (!AtEnd || Looping); }
    /// Whether no more will come: the end was read, and it is not to start again.
    bool HasEnded() const { return Count == 0 && AtEnd && !Looping && !Decoding; }
};

namespace {

using State = SoundStream::State;
constexpr int PiecesAhead = SoundStream::PiecesAhead;

/// Set as the worker ends with the process, after which a stream that is dropped is simply forgotten.
std::atomic<bool> workerGone = false;

class Worker {
public:
    ~Worker() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
        workerGone = true;
    }

    void Add(std::shared_ptr<State> state) {
        {
            const std::scoped_lock lock(_mutex);
            _streams.push_back(std::move(state));
            if (!_thread.joinable()) _thread = std::thread([this] { Work(); });
        }
        _wake.notify_one();
    }

    void Drop(const State& state) {
        const std::scoped_lock lock(_mutex);
        // One that is being decoded is held by the worker until it is done.
        std::erase_if(_streams, [&](const std::shared_ptr<State>& stream) { return stream.get() == &state; });
    }

    void SetLooping(State& state, bool looping) {
        {
            const std::scoped_lock lock(_mutex);
            state.Looping = looping;
            if (!looping) EndAtTheNextEnd(state);
        }
        if (looping) _wake.notify_one();
    }

    std::optional<SoundStream::Piece> Front(State& state, bool wait) {
        std::unique_lock lock(_mutex);
        if (state.Count == 0 && wait && !state.HasEnded()) {
            state.Wanted = true;
            _wake.notify_one();
            _made.wait(lock, [&] { return state.Count > 0 || state.HasEnded(); });
            state.Wanted = false;
        }
        if (state.Count > 0) {
            const State::Slot& slot = state.Ring[static_cast<size_t>(state.First)];
            return SoundStream::Piece{std::span(slot.Samples).first(slot.Size)};
        }
        return state.HasEnded() ? std::optional(SoundStream::Piece{}) : std::nullopt;
    }

    void Pop(State& state) {
        {
            const std::scoped_lock lock(_mutex);
            if (state.Count == 0) return;
            state.First = (state.First + 1) % PiecesAhead;
            --state.Count;
        }
        _wake.notify_one();
    }

private:
    /// Under the lock: what was made past the first end still to be read belongs to passes that are no
    /// longer wanted, the piece being made included.
    static void EndAtTheNextEnd(State& state) {
        for (int index = 0; index < state.Count; ++index) {
            if (state.Ring[static_cast<size_t>((state.First + index) % PiecesAhead)].Size != 0) continue;
            state.Count = index + 1;
            state.AtEnd = true;
            state.Discard = state.Decoding;
            return;
        }
    }

    /// Under the lock: the stream that waits, else the one with the fewest pieces made.
    std::shared_ptr<State> Next() const {
        std::shared_ptr<State> next;
        for (const std::shared_ptr<State>& stream : _streams) {
            if (!stream->NeedsPiece()) continue;
            if (stream->Wanted) return stream;
            if (!next || stream->Count < next->Count) next = stream;
        }
        return next;
    }

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            std::shared_ptr<State> state;
            _wake.wait(lock, [&] { return _stopping || (state = Next()); });
            if (_stopping) return;
            state->Decoding = true;
            State::Slot& slot = state->Ring[static_cast<size_t>((state->First + state->Count) % PiecesAhead)];
            const bool startsAgain = std::exchange(state->AtEnd, false);
            lock.unlock();
            if (startsAgain) state->File.Rewind();
            const int64_t frames = state->File.Read(slot.Samples);
            lock.lock();
            state->Decoding = false;
            if (!std::exchange(state->Discard, false)) {
                slot.Size = static_cast<size_t>(frames * state->File.Format().Channels);
                state->AtEnd = frames == 0;
                ++state->Count;
            }
            _made.notify_all();
            // A stream dropped meanwhile goes with the last hold on it, here, file and all.
            if (state.use_count() == 1) {
                lock.unlock();
                state.reset();
                lock.lock();
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _made;
    std::vector<std::shared_ptr<State>> _streams;
    std::thread _thread;
    bool _stopping = false;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

} // namespace

SoundStream::SoundStream(const std::filesystem::path& path, bool looping)
    : _state(std::make_shared<State>(path, looping)), _format(_state->File.Format()), _looping(looping) {
    TheWorker().Add(_state);
}

SoundStream::~SoundStream() {
    if (!workerGone) TheWorker().Drop(*_state);
}

void SoundStream::SetLooping(bool looping) {
    if (std::exchange(_looping, looping) == looping) return;
    TheWorker().SetLooping(*_state, looping);
}

std::optional<SoundStream::Piece> SoundStream::Front(bool wait) {
    return TheWorker().Front(*_state, wait);
}

void SoundStream::Pop() {
    TheWorker().Pop(*_state);
}

} // namespace Saltwake::Engine
