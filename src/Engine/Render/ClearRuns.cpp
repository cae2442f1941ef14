/*
 * Stores a picture without its long stretches of clear texels and rebuilds it, whole or in parts.
 * Squeeze goes over the rows twice, first to find the runs and the exact size of the result, then
 * to copy their texels. Reader goes through the table of runs and the texels behind it side by
 * side, and keeps its place between calls, so the parts must be read in order from the start. It
 * checks the data as it goes, and what is left over shows only with the last part.
 */
#include "Engine/Render/ClearRuns.h"

#include "Base/Errors.h"

#include <algorithm>
#include <cstring>

namespace Saltwake::Engine {
namespace {

// The squeezed form: the number of texels in all, the number of runs, each run's first texel and count,
// then the texels of the runs in their order.
constexpr std::size_t CountsBytes = 2 * sizeof(std::uint32_t);
constexpr std::size_t RunBytes = 2 * sizeof(std::uint32_t);

/// Clear gaps shorter than this stay with the texels about them: each run costs eight bytes.
constexpr std::size_t ShortestGap = 4;

// Copies the bytes because they need not be aligned for a 32-bit read. The order is the machine's
// own, the same as in PutWord.
std::uint32_t WordAt(const std::uint8_t* bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

void PutWord(std::uint8_t* bytes, std::size_t word) {
    const auto narrow = static_cast<std::uint32_t>(word);
    std::memcpy(bytes, &narrow, sizeof narrow);
}

[[noreturn]] void Refuse() {
    throw FormatError("The squeezed texels are damaged");
}

} // namespace

std::vector<std::uint8_t> ClearRuns::Squeeze(std::span<const std::uint8_t> texels) {
    if (texels.size() % 4 != 0) throw ArgumentError("Texels are four bytes each");
    // The texels count as one long row. Without any there are no rows, so the pointer is never
    // asked for and only the two counts are written.
    return Squeeze(texels.size() / 4, texels.empty() ? 0 : 1, [&](std::size_t) { return texels.data(); });
}

std::vector<std::uint8_t> ClearRuns::Squeeze(std::size_t width, std::size_t rows,
                                             FunctionRef<const std::uint8_t*(std::size_t)> row) {
    const std::size_t count = width * rows;
    // Positions and counts are stored in 32 bits, and none of them can exceed this total, so
    // PutWord cuts nothing off.
    if (count > UINT32_MAX) throw ArgumentError("The picture is too large to squeeze");
    // First the runs, as one stream of texels across the rows; then their texels.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t shown = 0;
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* texels = row(y);
        for (std::size_t x = 0; x < width;) {
            // Clear means that all four bytes are zero. A texel with no opacity but some colour is
            // kept, so the picture comes back exactly.
            if (WordAt(&texels[x * 4]) == 0) {
                ++x;
                continue;
            }
            std::size_t end = x + 1;
            while (end < width && WordAt(&texels[end * 4]) != 0) ++end;
            const std::size_t first = y * width + x;
            const std::size_t last = y * width + end;
            // With a run from 5 to 10, texels 13 to 15 join it, as the gap is 3: the run then ends
            // at 15 and shown grows by 5, the clear ones included. From 14 on, a new run would
            // start. A run that reaches a row's end joins one at the start of the next in the same
            // way.
            if (!runs.empty() && first - runs.back().second < ShortestGap) {
                shown += last - runs.back().second;
                runs.back().second = last;
            } else {
                shown += last - first;
                runs.emplace_back(first, last);
            }
            x = end;
        }
    }
    const std::size_t header = CountsBytes + runs.size() * RunBytes;
    std::vector<std::uint8_t> squeezed(header + shown * 4);
    PutWord(&squeezed[0], count);
    PutWord(&squeezed[4], runs.size());
    std::uint8_t* out = squeezed.data() + header;
    for (size_t index = 0; index < runs.size(); ++index) {
        const auto [first, end] = runs[index];
        PutWord(&squeezed[CountsBytes + index * RunBytes], first);
        PutWord(&squeezed[CountsBytes + index * RunBytes + 4], end - first);
        // A run may go on into the next rows.
        for (std::size_t at = first; at < end;) {
            const std::size_t y = at / width;
            // Stops at the row's end, as rows need not adjoin in memory. With rows of 8, a run
            // from 6 to 11 is copied as 2 texels and then 3.
            const std::size_t taken = std::min(end, (y + 1) * width) - at;
            // The row is asked for a second time here and must still hold the same texels as when
            // the runs were found.
            std::memcpy(out, row(y) + (at - y * width) * 4, taken * 4);
            out += taken * 4;
            at += taken;
        }
    }
    return squeezed;
}

std::vector<std::uint8_t> ClearRuns::Expand(std::span<const std::uint8_t> squeezed, std::size_t bytes) {
    // The reader comes first, so that a size that does not match is refused before memory is taken
    // for the texels.
    Reader reader(squeezed, bytes);
    std::vector<std::uint8_t> texels(bytes);
    reader.Read(texels);
    return texels;
}

ClearRuns::Reader::Reader(std::span<const std::uint8_t> squeezed, std::size_t bytes)
    : _squeezed(squeezed), _bytes(bytes) {
    if (squeezed.size() < CountsBytes) Refuse();
    if (std::size_t{WordAt(&squeezed[0])} * 4 != bytes)
        throw FormatError("The picture is not as large as its header says");
    _runCount = WordAt(&squeezed[4]);
    // Starts just behind the table and moves on as texels are copied. The check below lets RunAt
    // read any run of the table without one of its own.
    _runTexels = CountsBytes + _runCount * RunBytes;
    if (squeezed.size() < _runTexels) Refuse();
}

ClearRuns::Reader::Run ClearRuns::Reader::RunAt(std::size_t index) const {
    const std::uint8_t* run = &_squeezed[CountsBytes + index * RunBytes];
    return {WordAt(run), WordAt(run + 4)};
}

void ClearRuns::Reader::Read(std::span<std::uint8_t> part) {
    if (part.size() > _bytes - _at) Refuse();
    // Only runs are copied below, so the gaps between them have to be cleared beforehand.
    std::ranges::fill(part, std::uint8_t{0});
    const std::size_t end = _at + part.size();
    while (_nextRun < _runCount) {
        const Run run = RunAt(_nextRun);
        // A run can be split between parts. Texels 2 to 4 are bytes 8 to 19: a first part of 12
        // bytes takes 4 of them and leaves _runDone at 4, and the next part goes on at byte 12
        // with the other 8.
        const std::size_t first = std::size_t{run.First} * 4 + _runDone;
        const std::size_t length = std::size_t{run.Count} * 4 - _runDone;
        if (first >= end) break;
        // A run that begins before this part would be written in front of its memory.
        if (first < _at || std::size_t{run.First} * 4 + std::size_t{run.Count} * 4 > _bytes) Refuse();
        const std::size_t taken = std::min(length, end - first);
        if (_squeezed.size() - _runTexels < taken) Refuse();
        std::memcpy(&part[first - _at], &_squeezed[_runTexels], taken);
        _runTexels += taken;
        if (taken < length) {
            _runDone += taken;
            break;
        }
        _runDone = 0;
        ++_nextRun;
    }
    _at = end;
    // Once the last byte is given out, no run and no stored texel may be left over.
    if (_at == _bytes && (_nextRun != _runCount || _runTexels != _squeezed.size())) Refuse();
}

} // namespace Saltwake::Engine
