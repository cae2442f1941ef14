#include "Engine/Render/Bitmap.h"

#include "Base/Errors.h"
#include "Engine/Platform/Files.h"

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
void CheckHeader(std::string_view bytes) {
    constexpr std::size_t SizeOffset = 16;
    std::uint32_t sides[2];
    if (!bytes.starts_with("\x89PNG") || bytes.size() < SizeOffset + sizeof sides)
        throw FormatError("Not a PNG picture");
    std::memcpy(sides, bytes.data() + SizeOffset, sizeof sides);
    for (const std::uint32_t side : sides) {
        if (SDL_SwapBE32(side) > Bitmap::MaxSide) throw FormatError("The picture is too large");
    }
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide) {
        throw ArgumentError(fmt::format("A picture cannot be {} by {}", width, height));
    }
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::DecodePng(std::string_view bytes) {
    CheckHeader(bytes);
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface = Checked(IMG_LoadPNG_RW(stream.get()));
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&bitmap.At(0, y), RowOf(*surface, y), surface->w * sizeof(Pixel));
    return bitmap;
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& path) {
    try {
        return DecodePng(Files::Read(path));
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

std::string Bitmap::EncodePng() const {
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
