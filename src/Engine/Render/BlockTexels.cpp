/*
 * Reads pictures stored as compressed blocks and can unpack them on the processor. Size holds the
 * checks of a file, and Blocks goes through it, so a span of blocks is handed out only when the
 * file's length fits its header. Decode works on such blocks without the header, taking them one
 * at a time through DecodeBlock. One flag for the whole program tells whether the card can do
 * without this, and it stays false until AskTheCard has run on the drawing thread.
 */
#include "Engine/Render/BlockTexels.h"

#include "Base/Errors.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/DrawingThread.h"

#include <GLES3/gl3.h>
#include <cassert>
#include <cstring>
#include <fmt/format.h>

namespace Saltwake::Engine {
namespace {

constexpr std::string_view Magic = "TXB3";
constexpr std::size_t HeaderBytes = 12;

/// Written while the thread that records waits for it.
bool cardTakesBlocks = false;

// Puts the number together byte by byte, so the result does not depend on the machine's byte
// order. The cast to an unsigned byte keeps a char of 0x80 or more from spreading its sign over
// the higher bits. The caller makes sure that four bytes are there.
std::uint32_t WordAt(std::string_view file, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        word |= std::uint32_t{static_cast<std::uint8_t>(file[at + byte])} << (8 * byte);
    return word;
}

// Repeats the top bits in the empty low ones, so that the full range is reached: of five bits, 31
// becomes 255 and 16 becomes 132; of six, 63 becomes 255.
int Widened(unsigned value, int bits) {
    return bits == 5 ? static_cast<int>(value << 3 | value >> 2) : static_cast<int>(value << 2 | value >> 4);
}

} // namespace

bool BlockTexels::IsBlockFile(std::string_view file) {
    return file.starts_with(Magic);
}

std::pair<int, int> BlockTexels::Size(std::string_view file) {
    if (!IsBlockFile(file) || file.size() < HeaderBytes) throw FormatError("Not a picture of blocks");
    const std::uint32_t width = WordAt(file, 4);
    const std::uint32_t height = WordAt(file, 8);
    if (width == 0 || height == 0 || width > Bitmap::MaxSide || height > Bitmap::MaxSide)
        throw FormatError(fmt::format("A picture cannot be {} by {}", width, height));
    if (width % Side != 0 || height % Side != 0)
        throw FormatError(fmt::format("A picture of blocks cannot be {} by {}", width, height));
    // Sixteen bytes for sixteen texels make one byte a texel, so 8 by 4 needs exactly 32 bytes.
    // The subtraction cannot wrap, as a file shorter than the header was refused above.
    if (file.size() - HeaderBytes != std::size_t{width} * height)
        throw FormatError("The picture is not as large as its header says");
    return {static_cast<int>(width), static_cast<int>(height)};
}

std::span<const std::uint8_t> BlockTexels::Blocks(std::string_view file) {
    // Called for its checks alone: it throws before a span is made from a bad file.
    Size(file);
    return {reinterpret_cast<const std::uint8_t*>(file.data()) + HeaderBytes, file.size() - HeaderBytes};
}

bool BlockTexels::CardTakesBlocks() {
    return cardTakesBlocks;
}

void BlockTexels::AskTheCard() {
    assert(DrawingThread::IsOnIt());
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    // Cleared first, so that asking again under another context does not keep the old answer.
    cardTakesBlocks = false;
    for (GLint index = 0; index < count; ++index) {
        const std::string_view name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
        if (name == "GL_EXT_texture_compression_s3tc" || name == "GL_ANGLE_texture_compression_dxt5")
            cardTakesBlocks = true;
    }
}

void BlockTexels::DecodeBlock(const std::uint8_t* block, std::uint8_t* texels) {
    // The opacities: with the first end above the second, six steps between; else four, clear and opaque.
    const int firstAlpha = block[0];
    const int secondAlpha = block[1];
    std::uint64_t alphaCodes = 0;
    for (int byte = 0; byte < 6; ++byte) alphaCodes |= std::uint64_t{block[2 + byte]} << (8 * byte);
    int alphas[8] = {firstAlpha, secondAlpha};
    // Ends of 255 and 0 give 218 for code 2 and 36 for code 7. Ends of 0 and 255 give 51 for code
    // 2 and 204 for code 5, then the fixed 0 and 255. Equal ends take the second form too.
    for (int code = 2; code < 8; ++code) {
        alphas[code] = firstAlpha > secondAlpha ? (firstAlpha * (8 - code) + secondAlpha * (code - 1)) / 7
                       : code < 6               ? (firstAlpha * (6 - code) + secondAlpha * (code - 1)) / 5
                       : code == 6              ? 0
                                                : 255;
    }
    // The colours: two ends in 5:6:5 and two between them, a third of the way from each.
    const unsigned first = block[8] | block[9] << 8;
    const unsigned second = block[10] | block[11] << 8;
    const std::uint32_t colourCodes =
        block[12] | block[13] << 8 | block[14] << 16 | std::uint32_t{block[15]} << 24;
    int colours[4][3];
    const int firstEnd[3] = {Widened(first >> 11, 5), Widened(first >> 5 & 63, 6), Widened(first & 31, 5)};
    const int secondEnd[3] = {Widened(second >> 11, 5), Widened(second >> 5 & 63, 6),
                              Widened(second & 31, 5)};
    // Unlike the opacities, the colours do not depend on which end is larger: DXT5 has no form
    // with a clear colour. Ends of 255 and 0 give 170 and 85 between them.
    for (int channel = 0; channel < 3; ++channel) {
        colours[0][channel] = firstEnd[channel];
        colours[1][channel] = secondEnd[channel];
        colours[2][channel] = (2 * firstEnd[channel] + secondEnd[channel]) / 3;
        colours[3][channel] = (firstEnd[channel] + 2 * secondEnd[channel]) / 3;
    }
    // The codes start at the lowest bits, two for a colour and three for an opacity. Texel 5, the
    // second of the second row, has its colour code at bit 10 and its opacity code at bit 15.
    for (int texel = 0; texel < Side * Side; ++texel) {
        const int* colour = colours[colourCodes >> (2 * texel) & 3];
        std::uint8_t* out = texels + 4 * texel;
        for (int channel = 0; channel < 3; ++channel)
            out[channel] = static_cast<std::uint8_t>(colour[channel]);
        out[3] = static_cast<std::uint8_t>(alphas[alphaCodes >> (3 * texel) & 7]);
    }
}

void BlockTexels::Decode(std::span<const std::uint8_t> blocks, int width, std::span<std::uint8_t> texels) {
    const std::size_t across = static_cast<std::size_t>(width) / Side;
    const std::size_t rowOfBlocks = across * BlockBytes;
    if (width % Side != 0 || blocks.size() % rowOfBlocks != 0 || texels.size() != blocks.size() * 4)
        throw ArgumentError("Blocks are made plain a whole row at a time");
    // A block's rows lie together here but a whole picture row apart in the result, so they are
    // copied out one by one. In a picture 8 wide, row 2 of the second block goes to byte 2 * 32 +
    // 16 = 80.
    std::uint8_t block[Side * Side * 4];
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (std::size_t row = 0; row < blocks.size() / rowOfBlocks; ++row) {
        for (std::size_t column = 0; column < across; ++column) {
            DecodeBlock(&blocks[row * rowOfBlocks + column * BlockBytes], block);
            for (int y = 0; y < Side; ++y) {
                std::memcpy(&texels[(row * Side + y) * rowBytes + column * Side * 4], &block[y * Side * 4],
                            Side * 4);
            }
        }
    }
}

} // namespace Saltwake::Engine
