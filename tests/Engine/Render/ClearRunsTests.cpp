/*
 * Checks that squeezing clear texels out of a picture loses nothing, whether it is read back whole
 * or in bands. Patterns of letters are turned into texels, squeezed and expanded again, and the
 * sizes are held under a limit. Damaged data must end in a FormatError, not in a wrong picture.
 */
#include "Engine/Render/ClearRuns.h"

#include "Base/Errors.h"

#include <gtest/gtest.h>

#include <string>

namespace Saltwake::Engine {
namespace {

/// Texels from a pattern: '.' clear, and any other letter a texel of its own colour.
std::vector<std::uint8_t> TexelsOf(std::string_view pattern) {
    std::vector<std::uint8_t> texels;
    for (const char texel : pattern) {
        const auto value = static_cast<std::uint8_t>(texel == '.' ? 0 : texel);
        // Four bytes to a texel: 'a', which is 97, gives 97, 0, 48, 97, and a dot gives four
        // zeros.
        texels.insert(texels.end(), {value, 0, static_cast<std::uint8_t>(value / 2), value});
    }
    return texels;
}

TEST(ClearRuns, GiveBackEveryTexelAndLeaveOutLongClearRuns) {
    // Upper limits, not exact sizes. The one for "a..b" is 32 bytes for 16 bytes of texels, so a
    // tiny picture may grow.
    const struct {
        std::string_view Pattern;
        std::size_t MostBytes;
    } cases[] = {
        {"", 8},
        {"........", 8},
        {"abcdefgh", 8 + 8 + 32},
        {"a..b", 8 + 8 + 16},
        {"ab..........cd....", 8 + 16 + 16 + 16},
        {"....................x", 8 + 8 + 4},
    };
    for (const auto& [pattern, mostBytes] : cases) {
        SCOPED_TRACE(pattern);
        const std::vector<std::uint8_t> texels = TexelsOf(pattern);
        const std::vector<std::uint8_t> squeezed = ClearRuns::Squeeze(texels);
        EXPECT_LE(squeezed.size(), mostBytes);
        EXPECT_EQ(ClearRuns::Expand(squeezed, texels.size()), texels);
    }
}

TEST(ClearRuns, ReadInBandsAndFromRowsApartAsFromTheWhole) {
    // Runs that go on from one row into the next, and a row that is all clear.
    const std::string_view rows[] = {"ab......cd", "efg.......", "..........", "........hi", "jk........"};
    std::string whole;
    for (const std::string_view row : rows) whole += row;
    const std::vector<std::uint8_t> texels = TexelsOf(whole);
    std::vector<std::vector<std::uint8_t>> apart;
    for (const std::string_view row : rows) apart.push_back(TexelsOf(row));
    // Rows are 10 texels wide and fetched one by one. The result must equal that of the joined
    // picture, so a clear run may not stop at a row's end: the one after "efg" is 7 + 10 + 8 = 25
    // texels long.
    const std::vector<std::uint8_t> squeezed = ClearRuns::Squeeze(
        10, apart.size(), [&](std::size_t row) -> const std::uint8_t* { return apart[row].data(); });
    EXPECT_EQ(squeezed, ClearRuns::Squeeze(texels));

    for (const std::size_t band : {4, 12, 28, 200}) {
        SCOPED_TRACE(band);
        ClearRuns::Reader reader(squeezed, texels.size());
        std::vector<std::uint8_t> read;
        for (std::size_t at = 0; at < texels.size(); at += band) {
            // The last part may be shorter: the 200 bytes in bands of 28 leave 4. The reader keeps
            // its own place, so parts have to be asked for in order.
            std::vector<std::uint8_t> part(std::min(band, texels.size() - at));
            reader.Read(part);
            read.insert(read.end(), part.begin(), part.end());
        }
        EXPECT_EQ(read, texels);
    }
}

TEST(ClearRuns, RefuseWhatTheyDidNotMake) {
    const std::vector<std::uint8_t> texels = TexelsOf("ab....cd");
    const std::vector<std::uint8_t> squeezed = ClearRuns::Squeeze(texels);
    // The expected size must match exactly; here it is one texel too many.
    EXPECT_THROW(ClearRuns::Expand(squeezed, texels.size() + 4), FormatError);
    EXPECT_THROW(ClearRuns::Expand(std::span(squeezed).first(squeezed.size() - 1), texels.size()),
                 FormatError);
    std::vector<std::uint8_t> longer = squeezed;
    // Bytes left over at the end are refused as well, even when every texel has been found.
    longer.push_back(0);
    EXPECT_THROW(ClearRuns::Expand(longer, texels.size()), FormatError);
    // Three bytes are too few even to begin with.
    EXPECT_THROW(ClearRuns::Expand(std::span(squeezed).first(3), texels.size()), FormatError);
    // A run said to lie beyond the picture.
    std::vector<std::uint8_t> beyond = squeezed;
    // The picture has only 8 texels, or 32 bytes, so 200 is out of range either way.
    beyond[8] = 200;
    EXPECT_THROW(ClearRuns::Expand(beyond, texels.size()), FormatError);
}

} // namespace
} // namespace Saltwake::Engine
