#pragma once

#include "Engine/Audio/SoundFile.h"

#include <memory>
#include <optional>
#include <span>

namespace Saltwake::Engine {

/// A sound file decoded a piece at a time, ahead of the one who plays it, by a worker thread that all
/// streams share. The pieces come in the file's order; the file's end is a piece of its own, and while
/// looping is wanted the file follows again from its start. Made, read and dropped on one thread; a stream
/// dropped while the worker decodes for it is let go of by the worker, file and all.
class SoundStream {
public:
    static constexpr int FramesPerPiece = 4096;
    /// How many pieces the worker keeps decoded ahead of the reader.
    static constexpr int PiecesAhead = 4;

    /// The samples of a piece, channels interleaved, or none at the end of the file.
    struct Piece {
        std::span<const int16_t> Samples;
        bool IsEnd() const { return Samples.empty(); }
    };

    /// Opens the file here, so that it throws `PlatformError` as `SoundFile` does, and begins to decode.
    explicit SoundStream(const std::filesystem::path& path, bool looping = false);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    const SoundFormat& Format() const { return _format; }

    /// Whether the file starts again after its end. The worker asks when it gets there, and one that
    /// stopped there goes on once this is set.
    void SetLooping(bool looping);

    /// The next piece, kept until `Pop`. Not yet decoded, it is nothing, unless `wait` has this wait for
    /// the worker, which then decodes for this stream before any other.
    std::optional<Piece> Front(bool wait);
    /// Gives the front piece back to the worker, which decodes another into it.
    void Pop();

    struct State;

private:
    std::shared_ptr<State> _state;
    SoundFormat _format;
    bool _looping;
};

} // namespace Saltwake::Engine
