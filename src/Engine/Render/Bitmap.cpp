#include "Engine/Render/Bitmap.h"

#include "Base/Errors.h"
#include "Engine/Platform/Files.h"
#include "Engine/Render/ClearRuns.h"

#include <SDL_image.h>
#include <cstring>
#include <fmt/format.h>
#include <memory>

namespace Saltwake::Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Checked(SDL_Surface* surface) {
    if (!surface) throw FormatError(fmt::format("Unusable picture: {}", SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

/// Surfaces count their rows from the top.
std::uint8_t* RowOf(const SDL_Surface& surface, int rowFromBottom) {
    return static_cast<std::uint8_t*>(surface.pixels) +
           std::ptrdiff_t{surface.h - 1 - rowFromBottom} * surface.pitch;
}

/// Looks at the header first, so that a damaged one cannot make the decoder ask for gigabytes.
std::pair<int, int> CheckHeader(std::string_view bytes) {
    constexpr std::size_t SizeOffset = 16;
    std::uint32_t sides[2];
    if (!bytes.starts_with("\x89PNG") || bytes.size() < SizeOffset + sizeof sides)
        throw FormatError("Not a PNG picture");
    std::memcpy(sides, bytes.data() + SizeOffset, sizeof sides);
    for (std::uint32_t& side : sides) {
        side = SDL_SwapBE32(side);
        if (side > Bitmap::MaxSide) throw FormatError("The picture is too large");
    }
    return {static_cast<int>(sides[0]), static_cast<int>(sides[1])};
}

/// Walks the chunks up to the last, so that a file cut short is refused before it is decoded.
void CheckChunks(std::string_view bytes) {
    constexpr std::size_t Signature = 8;
    constexpr std::size_t Framing = 12;
    for (std::size_t at = Signature; at + Framing <= bytes.size();) {
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + at, sizeof length);
        length = SDL_SwapBE32(length);
        if (length > bytes.size() - at - Framing) break;
        if (bytes.substr(at + 4, 4) == "IEND") return;
        at += Framing + length;
    }
    throw FormatError("Unusable picture: the file is cut short");
}

/// Sets the decoder up, once for all threads, and before any of them decodes.
///
/// A surface's format is an object that the library keeps one of for each kind of pixels and shares between
/// all the surfaces of that kind, on every thread: it makes one when a surface of a kind is made while there
/// is none, and frees it with the last such surface. Pictures decoded on several threads at once would
/// each make and free the format of their kind by turns, and one thread would read the format that another
/// had just written. The formats of the kinds that the decoder makes, and of the one it converts to, are
/// made here instead and held for as long as the program runs, so that every decode after this finds them
/// made and only counts its use of them.
void PrepareDecoder() {
    static const bool isReady = [] {
        IMG_Init(IMG_INIT_PNG);
        for (const Uint32 kind : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24,
                                  SDL_PIXELFORMAT_ARGB32, SDL_PIXELFORMAT_BGRA32, SDL_PIXELFORMAT_ABGR32}) {
            if (!SDL_AllocFormat(kind))
                throw Error(fmt::format("Cannot set up the picture decoder: {}", SDL_GetError()));
        }
        return true;
    }();
    (void)isReady;
}

/// Straight RGBA, rows from the top.
Surface DecodeSurface(std::string_view bytes) {
    CheckHeader(bytes);
    PrepareDecoder();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface = Checked(IMG_LoadPNG_RW(stream.get()));
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide) {
        throw ArgumentError(fmt::format("A picture cannot be {} by {}", width, height));
    }
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::DecodePng(std::string_view bytes) {
    const Surface surface = DecodeSurface(bytes);
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&bitmap.At(0, y), RowOf(*surface, y), surface->w * sizeof(Pixel));
    return bitmap;
}

std::pair<int, int> Bitmap::PngSize(std::string_view bytes) {
    const std::pair<int, int> size = CheckHeader(bytes);
    CheckChunks(bytes);
    return size;
}

std::vector<std::uint8_t> Bitmap::DecodePremultipliedPng(std::string_view bytes) {
    const Surface surface = DecodeSurface(bytes);
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * sizeof(Pixel);
    std::vector<std::uint8_t> texels(rowBytes * surface->h);
    std::uint8_t* to = texels.data();
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* from = RowOf(*surface, y);
        for (std::size_t index = 0; index < rowBytes; index += 4, to += 4) {
            const unsigned alpha = from[index + 3];
            for (std::size_t channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[index + channel] * alpha + 127) / 255);
            to[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return texels;
}

std::vector<std::uint8_t> Bitmap::DecodeSqueezedPng(std::string_view bytes) {
    const Surface surface = DecodeSurface(bytes);
    const std::size_t width = surface->w;
    for (int y = 0; y < surface->h; ++y) {
        std::uint8_t* texel = RowOf(*surface, y);
        for (std::size_t x = 0; x < width; ++x, texel += 4) {
            const unsigned alpha = texel[3];
            for (std::size_t channel = 0; channel < 3; ++channel)
                texel[channel] = static_cast<std::uint8_t>((texel[channel] * alpha + 127) / 255);
        }
    }
    return ClearRuns::Squeeze(width, surface->h, [&](std::size_t y) -> const std::uint8_t* {
        return RowOf(*surface, static_cast<int>(y));
    });
}

std::string Bitmap::EncodePng() const {
    PrepareDecoder();
    const Surface surface =
        Checked(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < _height; ++y)
        std::memcpy(RowOf(*surface, y), &_pixels[IndexOf(0, y)], _width * sizeof(Pixel));

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0)
        throw Error(fmt::format("Cannot encode a picture: {}", SDL_GetError()));
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    Files::Write(path, EncodePng());
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (!Contains(x, y))
        throw OutOfRangeError(
            fmt::format("({}, {}) is outside a picture of {} by {}", x, y, _width, _height));
    return static_cast<std::size_t>(y) * _width + x;
}

} // namespace Saltwake::Engine
