#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace Saltwake::Engine {

/// Pictures as the baker stores the pages of figures: blocks of 4×4 premultiplied texels in sixteen bytes
/// each (S3TC's DXT5), which a card that knows them samples as they are, at a quarter of the memory of
/// plain texels. A file is "TXB3", the width and the height as 32-bit numbers, low byte first, then the
/// rows of blocks from the bottom up, each block's rows from the bottom too. Both sides are multiples of 4.
class BlockTexels {
public:
    static constexpr int Side = 4;
    static constexpr std::size_t BlockBytes = 16;

    static bool IsBlockFile(std::string_view file);
    /// The width and height that the file's header gives. Throws a `FormatError` when the file is not one of
    /// blocks, its sides are not multiples of 4 or larger than a picture can be, or it holds too few or too
    /// many blocks for them.
    static std::pair<int, int> Size(std::string_view file);
    /// The blocks, after `Size` has found them whole.
    static std::span<const std::uint8_t> Blocks(std::string_view file);
    /// Whether the card samples such texels itself; if not, they are made plain as they are uploaded. The
    /// answer that `AskTheCard` got, false before.
    static bool CardTakesBlocks();
    /// On the thread whose context is current, once when drawing starts.
    static void AskTheCard();

    /// Makes whole rows of blocks into plain premultiplied RGBA texels: `texels` holds four bytes for each
    /// texel of the `blocks`, row after row, from the lowest.
    static void Decode(std::span<const std::uint8_t> blocks, int width, std::span<std::uint8_t> texels);
    /// The sixteen texels of one block, four bytes each, its lowest row first.
    static void DecodeBlock(const std::uint8_t* block, std::uint8_t* texels);
};

} // namespace Saltwake::Engine
