#include "Baker/Pictures/BlockPage.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Parallel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace Saltwake::Baker {

namespace {

constexpr int Side = 4;
constexpr int Texels = Side * Side;
constexpr int BlockBytes = 16;

using Colour = std::array<float, 3>;

struct Block {
    std::array<Colour, Texels> Colours{};
    std::array<int, Texels> Alphas{};
};

int Expand(int value, int bits) {
    return bits == 5 ? (value << 3) | (value >> 2) : (value << 2) | (value >> 4);
}

int Quantize(float value, int bits) {
    const int top = (1 << bits) - 1;
    return std::clamp(static_cast<int>(std::lround(value * top / 255.f)), 0, top);
}

std::uint16_t Pack(const Colour& colour) {
    return static_cast<std::uint16_t>(Quantize(colour[0], 5) << 11 | Quantize(colour[1], 6) << 5 |
                                      Quantize(colour[2], 5));
}

/// The four colours that two endpoints give, as the card works them out: the ends widened to eight bits,
/// and the two between them a third of the way from each, rounded down.
std::array<Colour, 4> PaletteOf(std::uint16_t first, std::uint16_t second) {
    const auto widened = [](std::uint16_t packed) {
        return std::array<int, 3>{Expand(packed >> 11, 5), Expand(packed >> 5 & 63, 6),
                                  Expand(packed & 31, 5)};
    };
    const std::array<int, 3> a = widened(first);
    const std::array<int, 3> b = widened(second);
    std::array<Colour, 4> palette{};
    for (int channel = 0; channel < 3; ++channel) {
        palette[0][channel] = static_cast<float>(a[channel]);
        palette[1][channel] = static_cast<float>(b[channel]);
        palette[2][channel] = static_cast<float>((2 * a[channel] + b[channel]) / 3);
        palette[3][channel] = static_cast<float>((a[channel] + 2 * b[channel]) / 3);
    }
    return palette;
}

float Distance(const Colour& a, const Colour& b) {
    float sum = 0;
    for (int channel = 0; channel < 3; ++channel)
        sum += (a[channel] - b[channel]) * (a[channel] - b[channel]);
    return sum;
}

struct ColourFit {
    std::uint16_t First = 0;
    std::uint16_t Second = 0;
    std::array<int, Texels> Indices{};
    float Error = INFINITY;
};

ColourFit Fit(const Block& block, std::uint16_t first, std::uint16_t second) {
    ColourFit fit{first, second};
    const std::array<Colour, 4> palette = PaletteOf(first, second);
    fit.Error = 0;
    for (int texel = 0; texel < Texels; ++texel) {
        float best = INFINITY;
        for (int index = 0; index < 4; ++index) {
            const float distance = Distance(block.Colours[texel], palette[index]);
            if (distance < best) {
                best = distance;
                fit.Indices[texel] = index;
            }
        }
        fit.Error += best;
    }
    return fit;
}

/// The ends that best give the colours for the indices chosen: least squares, each texel being a mix
/// of the two in the index's proportion. Nothing where every texel has one mix.
std::optional<std::pair<Colour, Colour>> Refined(const Block& block, const ColourFit& fit, bool darkSecond) {
    constexpr std::array<float, 4> ShareOfFirst = {1, 0, 2 / 3.f, 1 / 3.f};
    float aa = 0, ab = 0, bb = 0;
    Colour ax{}, bx{};
    for (int texel = 0; texel < Texels; ++texel) {
        const float a = ShareOfFirst[fit.Indices[texel]];
        const float b = 1 - a;
        aa += a * a;
        ab += a * b;
        bb += b * b;
        for (int channel = 0; channel < 3; ++channel) {
            ax[channel] += a * block.Colours[texel][channel];
            bx[channel] += b * block.Colours[texel][channel];
        }
    }
    Colour first{}, second{};
    if (darkSecond) {
        if (aa < 1e-6f) return std::nullopt;
        for (int channel = 0; channel < 3; ++channel)
            first[channel] = std::clamp(ax[channel] / aa, 0.f, 255.f);
        return std::pair(first, second);
    }
    const float determinant = aa * bb - ab * ab;
    if (std::abs(determinant) < 1e-6f) return std::nullopt;
    for (int channel = 0; channel < 3; ++channel) {
        first[channel] = std::clamp((ax[channel] * bb - bx[channel] * ab) / determinant, 0.f, 255.f);
        second[channel] = std::clamp((bx[channel] * aa - ax[channel] * ab) / determinant, 0.f, 255.f);
    }
    return std::pair(first, second);
}

/// The ends that fit best of all the ways to split the texels, in their order along `axis`, into four runs
/// that take the four colours in their order: each split's ends by least squares.
std::pair<Colour, Colour> ClusterFit(const Block& block, const Colour& mean, const Colour& axis) {
    std::array<int, Texels> order{};
    std::array<float, Texels> along{};
    for (int texel = 0; texel < Texels; ++texel) {
        order[texel] = texel;
        const Colour& colour = block.Colours[texel];
        along[texel] = (colour[0] - mean[0]) * axis[0] + (colour[1] - mean[1]) * axis[1] +
                       (colour[2] - mean[2]) * axis[2];
    }
    std::ranges::stable_sort(order, {}, [&](int texel) { return along[texel]; });
    // Sums of the colours before each place in that order.
    std::array<Colour, Texels + 1> sums{};
    for (int place = 0; place < Texels; ++place) {
        for (int channel = 0; channel < 3; ++channel)
            sums[place + 1][channel] = sums[place][channel] + block.Colours[order[place]][channel];
    }
    const auto between = [&](int from, int to, int channel) {
        return sums[to][channel] - sums[from][channel];
    };

    float bestError = INFINITY;
    std::pair<Colour, Colour> best;
    // The highest run takes the first end, then a third of the way, two thirds, and the second end.
    for (int i = 0; i <= Texels; ++i) {
        for (int j = i; j <= Texels; ++j) {
            for (int k = j; k <= Texels; ++k) {
                const float lows = static_cast<float>(i), thirds = static_cast<float>(j - i),
                            twoThirds = static_cast<float>(k - j), highs = static_cast<float>(Texels - k);
                const float aa = highs + thirds / 9 + twoThirds * 4 / 9;
                const float bb = lows + thirds * 4 / 9 + twoThirds / 9;
                const float ab = (thirds + twoThirds) * 2 / 9;
                const float determinant = aa * bb - ab * ab;
                if (std::abs(determinant) < 1e-6f) continue;
                Colour first{}, second{};
                float error = 0;
                for (int channel = 0; channel < 3; ++channel) {
                    const float ax = between(k, Texels, channel) + between(i, j, channel) / 3 +
                                     between(j, k, channel) * 2 / 3;
                    const float bx =
                        between(0, i, channel) + between(i, j, channel) * 2 / 3 + between(j, k, channel) / 3;
                    const float a = std::clamp((ax * bb - bx * ab) / determinant, 0.f, 255.f);
                    const float b = std::clamp((bx * aa - ax * ab) / determinant, 0.f, 255.f);
                    first[channel] = a;
                    second[channel] = b;
                    error += a * a * aa + b * b * bb + 2 * a * b * ab - 2 * a * ax - 2 * b * bx;
                }
                if (error < bestError) {
                    bestError = error;
                    best = {first, second};
                }
            }
        }
    }
    return best;
}

/// Starts from the ends of the colours along their main axis, then lets least squares move the ends a few
/// times. Where some texels are clear, a fit whose second end is black is tried too: it keeps them black,
/// which premultiplied texels must be, or the clear would show as a faint glow.
ColourFit FitColours(const Block& block, bool hasClear) {
    Colour mean{};
    for (const Colour& colour : block.Colours)
        for (int channel = 0; channel < 3; ++channel) mean[channel] += colour[channel] / Texels;
    std::array<float, 6> covariance{};
    for (const Colour& colour : block.Colours) {
        const Colour d = {colour[0] - mean[0], colour[1] - mean[1], colour[2] - mean[2]};
        covariance[0] += d[0] * d[0];
        covariance[1] += d[0] * d[1];
        covariance[2] += d[0] * d[2];
        covariance[3] += d[1] * d[1];
        covariance[4] += d[1] * d[2];
        covariance[5] += d[2] * d[2];
    }
    Colour axis = {1, 1, 1};
    for (int step = 0; step < 8; ++step) {
        const Colour next = {covariance[0] * axis[0] + covariance[1] * axis[1] + covariance[2] * axis[2],
                             covariance[1] * axis[0] + covariance[3] * axis[1] + covariance[4] * axis[2],
                             covariance[2] * axis[0] + covariance[4] * axis[1] + covariance[5] * axis[2]};
        const float length = std::sqrt(Distance(next, {}));
        if (length < 1e-6f) break;
        axis = {next[0] / length, next[1] / length, next[2] / length};
    }
    float low = INFINITY, high = -INFINITY;
    for (const Colour& colour : block.Colours) {
        const float along = (colour[0] - mean[0]) * axis[0] + (colour[1] - mean[1]) * axis[1] +
                            (colour[2] - mean[2]) * axis[2];
        low = std::min(low, along);
        high = std::max(high, along);
    }
    const auto at = [&](float along) {
        return Colour{mean[0] + along * axis[0], mean[1] + along * axis[1], mean[2] + along * axis[2]};
    };

    ColourFit best;
    const auto improve = [&](Colour first, Colour second, bool darkSecond) {
        for (int round = 0; round < 3; ++round) {
            const ColourFit fit = Fit(block, Pack(first), Pack(second));
            if (fit.Error < best.Error) best = fit;
            const std::optional<std::pair<Colour, Colour>> ends = Refined(block, fit, darkSecond);
            if (!ends) break;
            std::tie(first, second) = *ends;
        }
    };
    improve(at(high), at(low), false);
    const auto [first, second] = ClusterFit(block, mean, axis);
    improve(first, second, false);
    if (hasClear) {
        const Colour bright = Distance(at(high), {}) > Distance(at(low), {}) ? at(high) : at(low);
        improve(bright, {}, true);
    }
    return best;
}

/// For each value of a channel, the pair of ends whose mix a third of the way along comes nearest to it.
struct MixTable {
    std::array<std::pair<int, int>, 256> Ends{};

    explicit MixTable(int bits) {
        for (int value = 0; value < 256; ++value) {
            float nearest = INFINITY;
            for (int a = 0; a < 1 << bits; ++a) {
                for (int b = 0; b < 1 << bits; ++b) {
                    const int mixed = (2 * Expand(a, bits) + Expand(b, bits)) / 3;
                    // Of equals, the ends closest together, which shift least where filtering mixes blocks.
                    const float distance =
                        static_cast<float>(std::abs(mixed - value)) + std::abs(a - b) * 1e-3f;
                    if (distance < nearest) {
                        nearest = distance;
                        Ends[value] = {a, b};
                    }
                }
            }
        }
    }
};

/// One colour for the whole block: either both ends on its nearest 5:6:5 colour, or each channel's pair of
/// ends whose mix a third of the way along comes nearest, which often hits it exactly.
ColourFit FitOneColour(const Block& block) {
    static const MixTable fives(5);
    static const MixTable sixes(6);
    const Colour& colour = block.Colours[0];
    ColourFit best = Fit(block, Pack(colour), Pack(colour));
    if (best.Error == 0) return best;
    const auto ends = [&](int channel) {
        return (channel == 1 ? sixes : fives).Ends[static_cast<int>(colour[channel])];
    };
    const auto first = static_cast<std::uint16_t>(ends(0).first << 11 | ends(1).first << 5 | ends(2).first);
    const auto second =
        static_cast<std::uint16_t>(ends(0).second << 11 | ends(1).second << 5 | ends(2).second);
    if (const ColourFit mixed = Fit(block, first, second); mixed.Error < best.Error) best = mixed;
    return best;
}

/// The first end must be the larger number, or a card could read the block as one of three colours and
/// clear; equal ends show the first colour alone.
void PutColours(ColourFit fit, std::uint8_t* out) {
    if (fit.First < fit.Second) {
        std::swap(fit.First, fit.Second);
        for (int& index : fit.Indices) index ^= 1;
    }
    std::uint32_t indices = 0;
    for (int texel = 0; texel < Texels; ++texel) {
        const int index = fit.First == fit.Second ? 0 : fit.Indices[texel];
        indices |= static_cast<std::uint32_t>(index) << (2 * texel);
    }
    const std::uint8_t bytes[] = {
        static_cast<std::uint8_t>(fit.First),     static_cast<std::uint8_t>(fit.First >> 8),
        static_cast<std::uint8_t>(fit.Second),    static_cast<std::uint8_t>(fit.Second >> 8),
        static_cast<std::uint8_t>(indices),       static_cast<std::uint8_t>(indices >> 8),
        static_cast<std::uint8_t>(indices >> 16), static_cast<std::uint8_t>(indices >> 24)};
    std::memcpy(out, bytes, sizeof bytes);
}

/// The eight opacities of two ends: with the first above the second, six steps between them; otherwise
/// four, then fully clear and fully opaque.
std::array<int, 8> OpacitiesOf(int first, int second) {
    std::array<int, 8> values{first, second};
    for (int code = 2; code < 8; ++code) {
        values[code] = first > second ? (first * (8 - code) + second * (code - 1)) / 7
                       : code < 6     ? (first * (6 - code) + second * (code - 1)) / 5
                       : code == 6    ? 0
                                      : 255;
    }
    return values;
}

void PutAlphas(const Block& block, std::uint8_t* out) {
    const auto [lowest, highest] = std::ranges::minmax(block.Alphas);
    int innerLow = 255, innerHigh = 0;
    for (const int alpha : block.Alphas) {
        if (alpha == 0 || alpha == 255) continue;
        innerLow = std::min(innerLow, alpha);
        innerHigh = std::max(innerHigh, alpha);
    }
    if (innerLow > innerHigh) innerLow = innerHigh = lowest == 0 ? 0 : 255;
    // Both ways are tried: the exact ends of all texels, or of those between clear and opaque.
    std::uint64_t bestBits = 0;
    int bestError = INT32_MAX;
    std::pair<int, int> bestEnds;
    for (const auto [first, second] : {std::pair(highest, lowest), std::pair(innerLow, innerHigh)}) {
        const std::array<int, 8> values = OpacitiesOf(first, second);
        std::uint64_t bits = 0;
        int error = 0;
        for (int texel = 0; texel < Texels; ++texel) {
            int code = 0;
            for (int other = 1; other < 8; ++other) {
                if (std::abs(values[other] - block.Alphas[texel]) <
                    std::abs(values[code] - block.Alphas[texel]))
                    code = other;
            }
            error += (values[code] - block.Alphas[texel]) * (values[code] - block.Alphas[texel]);
            bits |= static_cast<std::uint64_t>(code) << (3 * texel);
        }
        if (error < bestError) {
            bestError = error;
            bestBits = bits;
            bestEnds = {first, second};
        }
    }
    out[0] = static_cast<std::uint8_t>(bestEnds.first);
    out[1] = static_cast<std::uint8_t>(bestEnds.second);
    for (int byte = 0; byte < 6; ++byte) out[2 + byte] = static_cast<std::uint8_t>(bestBits >> (8 * byte));
}

void PutBlock(const Block& block, std::uint8_t* out) {
    PutAlphas(block, out);
    const bool isOneColour =
        std::ranges::all_of(block.Colours, [&](const Colour& c) { return c == block.Colours[0]; });
    const bool hasClear = std::ranges::find(block.Alphas, 0) != block.Alphas.end();
    PutColours(isOneColour ? FitOneColour(block) : FitColours(block, hasClear), out + 8);
}

void PutWord(std::string& bytes, std::uint32_t word) {
    for (int byte = 0; byte < 4; ++byte) bytes.push_back(static_cast<char>(word >> (8 * byte)));
}

} // namespace

std::string EncodeBlockPage(const Image& page) {
    const int width = page.Width();
    const int height = page.Height();
    if (width % Side != 0 || height % Side != 0) {
        throw BakeError("a page of blocks needs sides that are multiples of {}, not {} by {}", Side, width,
                        height);
    }
    std::string bytes = "TXB3";
    PutWord(bytes, width);
    PutWord(bytes, height);
    const size_t header = bytes.size();
    const int across = width / Side;
    const int rows = height / Side;
    bytes.resize(header + static_cast<size_t>(across) * rows * BlockBytes);
    ParallelFor(rows, [&](size_t row) {
        for (int column = 0; column < across; ++column) {
            Block block;
            for (int texel = 0; texel < Texels; ++texel) {
                // Rows count from the bottom, in the page as in each block.
                const int x = column * Side + texel % Side;
                const int y = height - 1 - (static_cast<int>(row) * Side + texel / Side);
                const uint32_t argb = page.At(x, y);
                block.Alphas[texel] = static_cast<int>(argb >> 24);
                for (int channel = 0; channel < 3; ++channel) {
                    block.Colours[texel][channel] = static_cast<float>(argb >> (16 - 8 * channel) & 0xff);
                }
            }
            auto* out = reinterpret_cast<std::uint8_t*>(
                &bytes[header + (row * across + static_cast<size_t>(column)) * BlockBytes]);
            PutBlock(block, out);
        }
    });
    return bytes;
}

} // namespace Saltwake::Baker
