#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace Saltwake::Engine {

/// A few threads that decode pictures while the main thread goes on with its loading, so that the pages
/// of several atlases decode at once. A job owns all that it reads. The threads end with the process;
/// jobs still waiting then are dropped.
class DecodeQueue {
public:
    /// The premultiplied texels of a PNG picture (`Bitmap::DecodePremultipliedPng`); the future holds
    /// the error of a picture that does not decode.
    static std::future<std::vector<std::uint8_t>> DecodePng(std::string bytes);
    /// The same in the form of `ClearRuns::Squeeze`, for a picture to be kept ready rather than drawn.
    static std::future<std::vector<std::uint8_t>> DecodeSqueezedPng(std::string bytes);
    /// `ClearRuns::Squeeze` of the blocks of a file of them (`BlockTexels`); the future holds the error of a
    /// file that is not whole.
    static std::future<std::vector<std::uint8_t>> SqueezeBlocks(std::string file);
    /// `ClearRuns::Squeeze` of decoded texels.
    static std::future<std::vector<std::uint8_t>> Squeeze(std::vector<std::uint8_t> texels);
};

} // namespace Saltwake::Engine
