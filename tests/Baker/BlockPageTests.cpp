/*
 * Encodes painted pages into texture blocks and reads them back with the engine's own decoder, so
 * that the baker and the game are held to the same format. `Painted` makes the page and `Decoded`
 * turns the decoder's rows and byte order back into those of the image, so that both can be
 * compared texel by texel. The first test bounds the loss of colour, the second pins the layout of
 * the file.
 */
#include "Baker/Core/BakeError.h"
#include "Baker/Pictures/BlockPage.h"
#include "Engine/Render/BlockTexels.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Saltwake::Baker {
namespace {

using Engine::BlockTexels;

/// Premultiplied texels, 0xAARRGGBB, made by `texel(x, y)` from the top left.
Image Painted(int width, int height, const std::function<uint32_t(int, int)>& texel) {
    Image image(width, height);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image.Surface()));
    // The index takes rows to be exactly `width` texels apart, which holds only while the surface
    // has no padding between rows.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) data[y * width + x] = texel(x, y);
    // Cairo has to be told that its pixels were written directly, or it may go on using what it
    // knew of them before.
    cairo_surface_mark_dirty(image.Surface());
    return image;
}

uint32_t Premultiplied(int alpha, int red, int green, int blue) {
    // Adding 127 rounds to the nearest value instead of down: 78 at alpha 28 is 2184 / 255 = 8.56,
    // which becomes 9.
    const auto scaled = [&](int channel) { return static_cast<uint32_t>((channel * alpha + 127) / 255); };
    return static_cast<uint32_t>(alpha) << 24 | scaled(red) << 16 | scaled(green) << 8 | scaled(blue);
}

/// What the game makes of the blocks, from the top left as the image.
std::vector<uint32_t> Decoded(const std::string& file) {
    const auto [width, height] = BlockTexels::Size(file);
    std::vector<std::uint8_t> texels(static_cast<size_t>(width) * height * 4);
    BlockTexels::Decode(BlockTexels::Blocks(file), width, texels);
    std::vector<uint32_t> picture;
    // The decoder gives the bottom row first, so the rows are read from the last to the first. Its
    // bytes are red, green, blue, alpha and are packed here as 0xAARRGGBB.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* texel = &texels[(static_cast<size_t>(y) * width + x) * 4];
            picture.push_back(uint32_t{texel[3]} << 24 | uint32_t{texel[0]} << 16 | uint32_t{texel[1]} << 8 |
                              texel[2]);
        }
    }
    return picture;
}

// Channel 0 is alpha, then come red, green and blue: channel 1 is shifted down by 16 bits.
int Channel(uint32_t texel, int channel) {
    return static_cast<int>(texel >> (24 - 8 * channel) & 0xff);
}

TEST(BlockPages, KeepClearTexelsClearFlatColoursAndOpacitiesTrueAndSoftEdgesClose) {
    constexpr int Size = 32;
    // Clear above a soft edge over a flat colour at the left; a gradient of colour at the right; rows
    // from the top.
    const auto source = [](int x, int y) -> uint32_t {
        if (x < Size / 2) {
            if (y < 8) return 0;
            // Alpha climbs from 28 in row 8 to 224 in row 15, so the edge is never quite clear nor
            // quite opaque.
            if (y < 16) return Premultiplied((y - 7) * 28, 0x7a, 0x4e, 0x2d);
            return Premultiplied(255, 0x2f, 0x8f, 0x9d);
        }
        // For x from 16 to 31 and y up to 31 each channel stays within a byte: green, the highest,
        // ends at 96 + 124 = 220.
        return Premultiplied(255, 0xd9 - x * 3, 0x60 + y * 4, 0x3c + x);
    };
    const Image page = Painted(Size, Size, source);
    const std::vector<uint32_t> decoded = Decoded(EncodeBlockPage(page));
    int worstEdge = 0;
    int worstGradient = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const uint32_t want = page.At(x, y);
            const uint32_t got = decoded[y * Size + x];
            if (want == 0) {
                EXPECT_EQ(got, 0u) << "clear texels must stay black as well, or they would glow: " << x
                                   << ", " << y;
                continue;
            }
            // The error of a texel is that of its worst channel, alpha included.
            int error = 0;
            for (int channel = 0; channel < 4; ++channel)
                error = std::max(error, std::abs(Channel(got, channel) - Channel(want, channel)));
            if (x < Size / 2 && y >= 16) EXPECT_LE(error, 2) << "flat colour at " << x << ", " << y;
            else if (x < Size / 2) worstEdge = std::max(worstEdge, error);
            else worstGradient = std::max(worstGradient, error);
            // Opaque texels get no tolerance in alpha, however far their colour may be off.
            if (want >> 24 == 0xff) EXPECT_EQ(got >> 24, 0xffu) << x << ", " << y;
        }
    }
    EXPECT_LE(worstEdge, 6);
    EXPECT_LE(worstGradient, 8);
}

TEST(BlockPages, AreWholeBlocksFromTheBottomRowUp) {
    // The top row of blocks red, the rest clear: the red blocks come last in the file.
    const Image page = Painted(8, 8, [](int, int y) { return y < 4 ? 0xffff0000u : 0u; });
    const std::string file = EncodeBlockPage(page);
    // A header of 12 bytes, then four blocks of 16 bytes each, which is one byte for each of the 8
    // x 8 texels.
    ASSERT_EQ(file.size(), 12u + 8 * 8);
    EXPECT_EQ(file.substr(0, 4), "TXB3");
    // The two blocks of the bottom row come first and are clear, which is all zero bytes. The two
    // red ones follow at 12 + 32 = 44.
    EXPECT_EQ(file.substr(12, 32), std::string(32, '\0'));
    EXPECT_NE(file.substr(44, 32), std::string(32, '\0'));
    // The colours meet at row 4, on the border of two blocks, so no block has to mix them and both
    // come back exactly.
    EXPECT_THAT(Decoded(file), testing::Each(testing::AnyOf(0u, 0xffff0000u)));
    // A width of 6 is not a whole number of blocks of four texels.
    EXPECT_THROW(EncodeBlockPage(Image(6, 8)), BakeError);
}

} // namespace
} // namespace Saltwake::Baker
