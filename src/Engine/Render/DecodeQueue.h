#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Saltwake::Engine {

/// Texels that a worker of the `DecodeQueue` makes. Until they are taken, or this is dropped, they count
/// against what the workers may hold at once; dropped before a worker has begun, the work is not done.
class PendingTexels {
public:
    struct State;

    explicit PendingTexels(std::shared_ptr<State> state);
    PendingTexels(PendingTexels&&) noexcept;
    PendingTexels& operator=(PendingTexels&&) noexcept;
    ~PendingTexels();

    /// True once the texels are made. Asking also tells the workers that they are wanted now, so that
    /// they are made even where the bound holds the rest back.
    bool IsReady();
    /// The texels, or the error of a picture that does not decode; once. Waits for them, and has the workers
    /// make them ahead of the rest and past the bound, so that what is waited for is never held back.
    std::vector<std::uint8_t> Take();

private:
    void Drop();

    std::shared_ptr<State> _state;
};

/// A few threads that decode pictures while the main thread goes on with its loading, so that the pages
/// of several atlases decode at once. A job owns all that it reads. What the workers have made and nobody
/// has taken yet, with what they are making, is kept within a bound (`HeldLimit`), so that pictures that
/// are loaded long before they are drawn do not lie decoded in memory all at once: a worker waits until
/// texels are taken, unless nothing is held or the texels are wanted now. The threads end with the process;
/// jobs still waiting then are dropped.
class DecodeQueue {
public:
    /// What the workers may hold at once, in bytes of decoded texels; one picture larger than that is
    /// decoded alone.
    static constexpr std::size_t HeldLimit = std::size_t{24} << 20;

    /// The premultiplied texels of a PNG picture in the form of `ClearRuns::Squeeze`
    /// (`Bitmap::DecodeSqueezedPng`).
    static PendingTexels DecodeSqueezedPng(std::string bytes);
    /// `ClearRuns::Squeeze` of the blocks of a file of them (`BlockTexels`).
    static PendingTexels SqueezeBlocks(std::string file);
    /// `ClearRuns::Squeeze` of decoded texels.
    static PendingTexels Squeeze(std::vector<std::uint8_t> texels);

    /// What the workers hold now, and the most that they have held at once since the last `ResetHeld`.
    static std::size_t Held();
    static std::size_t MostHeld();
    /// For tests: another bound, and the most held counted afresh.
    static void ResetHeld(std::size_t limit = HeldLimit);
};

} // namespace Saltwake::Engine
