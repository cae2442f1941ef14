#pragma once

#include "Base/FunctionRef.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Saltwake::Engine {

/// Premultiplied RGBA texels without their runs of clear texels. A figure's frames leave half of their
/// sheet clear, and pages mostly a third, so a page that waits to be drawn is kept at about half its size,
/// and is made whole again at about the speed of a copy, a band at a time. Clear texels are those whose
/// four bytes are all zero.
class ClearRuns {
public:
    /// `texels` holds four bytes a texel.
    static std::vector<std::uint8_t> Squeeze(std::span<const std::uint8_t> texels);
    /// The same of a picture whose rows lie apart, such as a decoder's: `row` gives each, in their order,
    /// with `width` texels. Nothing as large as the picture is made on the way.
    static std::vector<std::uint8_t> Squeeze(std::size_t width, std::size_t rows,
                                             FunctionRef<const std::uint8_t*(std::size_t)> row);
    /// The texels that `Squeeze` was given. Throws a `FormatError` when `squeezed` was not made by it from
    /// that many bytes.
    static std::vector<std::uint8_t> Expand(std::span<const std::uint8_t> squeezed, std::size_t bytes);

    /// Makes squeezed texels whole again in parts, from the first on.
    class Reader {
    public:
        /// Throws as `Expand` does.
        Reader(std::span<const std::uint8_t> squeezed, std::size_t bytes);

        /// Fills `part` with the texels that follow those read before. Throws a `FormatError` when
        /// the squeezed texels do not hold as many as are read, or hold more at the end.
        void Read(std::span<std::uint8_t> part);

    private:
        struct Run {
            std::uint32_t First;
            std::uint32_t Count;
        };
        Run RunAt(std::size_t index) const;

        std::span<const std::uint8_t> _squeezed;
        std::size_t _bytes = 0;
        std::size_t _runCount = 0;
        std::size_t _nextRun = 0;
        /// In bytes: where the next run's texels lie in `_squeezed`, and how many of its texels are read.
        std::size_t _runTexels = 0;
        std::size_t _runDone = 0;
        std::size_t _at = 0;
    };
};

} // namespace Saltwake::Engine
