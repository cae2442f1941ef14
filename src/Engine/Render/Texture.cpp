/*
 * Moves texels between files, main memory and the graphics card. A texture with a file starts a
 * queued decoding when it is constructed; AwaitTexels takes the squeezed result, and Prepare hands
 * it to the drawing thread, after which the file is the source for any later need. A texture made
 * in code keeps its texels, and Write marks the rows that the next Prepare sends. GL calls stand
 * in closures for DrawingThread, which own copies of what they upload. A locked registry of all
 * textures serves the holdings and the release of idle ones.
 */
#include "Engine/Render/Texture.h"

#include "Base/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Render/BlockTexels.h"
#include "Engine/Render/ClearRuns.h"
#include "Engine/Render/DecodeQueue.h"
#include "Engine/Render/DrawingThread.h"
#include "Engine/Render/Sprite.h"

#include <GLES3/gl3.h>
// After the types that it uses.
#include <GLES2/gl2ext.h>
#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstring>
#include <fmt/format.h>
#include <mutex>
#include <optional>

namespace Saltwake::Engine {
namespace {

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100. Alpha 255
// leaves a channel as it is.
std::uint8_t Scaled(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// The way back is not exact: 100 at alpha 128 gives 199, where 200 went in. Under alpha 0 the
// colour is lost, and the early return also avoids dividing by zero. A channel above its alpha is
// capped at 255.
void Unpremultiply(Pixel& pixel) {
    if (pixel.a == 0) return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
}

/// What a texture uploads at a time where it is not held whole.
constexpr std::size_t BandBytes = std::size_t{1} << 20;

/// Every texture alive, for `Holdings` and the residency's walk.
struct Registry {
    // Held while the list is walked or changed. It is not recursive, so code that runs under it
    // must not construct or destroy a texture.
    std::mutex Guard;
    std::vector<Texture*> Textures;
    std::int64_t Frame = 0;
    std::atomic<std::int64_t> MainThreadDecodes = 0;
};

Registry& Textures() {
    // Built on first use. A static texture enlists itself in its constructor, so the registry is
    // complete before that texture is, and is destroyed after it.
    static Registry registry;
    return registry;
}

/// The texels of a file in the form of `ClearRuns::Squeeze`: blocks as they are, PNG pictures decoded.
std::vector<std::uint8_t> Squeezed(TextureFormat format, const std::string& file) {
    if (format == TextureFormat::Blocks) return ClearRuns::Squeeze(BlockTexels::Blocks(file));
    return Bitmap::DecodeSqueezedPng(file);
}

// The queued counterpart of Squeezed. It takes the file's bytes over, since the work goes on after
// the caller has returned.
PendingTexels SqueezedLater(TextureFormat format, std::string file) {
    if (format == TextureFormat::Blocks) return DecodeQueue::SqueezeBlocks(std::move(file));
    return DecodeQueue::DecodeSqueezedPng(std::move(file));
}

int CheckedSide(int side) {
    if (side < 1 || side > Bitmap::MaxSide)
        throw ArgumentError(fmt::format("A texture cannot have a side of {}", side));
    return side;
}

} // namespace

struct Texture::Decoding {
    /// In the form of `ClearRuns::Squeeze`.
    PendingTexels Texels;
};

// The texels start as zeros, which is fully clear, and remain in main memory so that Write can
// change them.
Texture::Texture(int width, int height, TextureFormat format)
    : _width(CheckedSide(width)), _height(CheckedSide(height)), _format(format),
      _texels(static_cast<std::size_t>(width) * height * TexelBytes()) {
    Enlist();
}

Texture::Texture(const Bitmap& bitmap) {
    Adopt(bitmap);
    Enlist();
}

// The size is read from the header at once, so Width and Height hold while the texels are still
// being decoded. A picture with a bad header fails here, but one with bad texels fails only when
// they are taken.
Texture::Texture(std::filesystem::path file) : _file(std::move(file)) {
    std::string bytes = Files::Read(_file);
    try {
        const bool isBlocks = BlockTexels::IsBlockFile(bytes);
        const auto [width, height] = isBlocks ? BlockTexels::Size(bytes) : Bitmap::PngSize(bytes);
        _width = CheckedSide(width);
        _height = CheckedSide(height);
        if (isBlocks) _format = TextureFormat::Blocks;
    } catch (const Error& error) {
        throw FormatError(fmt::format("{}: {}", _file.string(), error.what()));
    }
    // Kept without its clear runs until it is drawn: many a page is loaded long before, or never.
    _decoding = std::make_unique<Decoding>(SqueezedLater(_format, std::move(bytes)));
    _residentSince = Textures().Frame;
    // Last, because the destructor does not run for a constructor that throws, and the registry
    // would keep a pointer to nothing.
    Enlist();
}

Texture::~Texture() {
    Registry& registry = Textures();
    const std::scoped_lock lock(registry.Guard);
    std::erase(registry.Textures, this);
}

void Texture::Enlist() {
    Registry& registry = Textures();
    const std::scoped_lock lock(registry.Guard);
    registry.Textures.push_back(this);
}

std::vector<TextureHolding> Texture::Holdings() {
    Registry& registry = Textures();
    const std::scoped_lock lock(registry.Guard);
    std::vector<TextureHolding> holdings;
    for (const Texture* texture : registry.Textures) {
        const std::size_t bytes =
            static_cast<std::size_t>(texture->_width) * texture->_height * texture->TexelBytes();
        // What is still on its way is counted at its full size: a picture of 1024 by 1024 with
        // four bytes a texel counts as 4 MiB, however small its squeezed form turns out.
        const std::size_t decoding = texture->_decoding ? bytes : 0;
        holdings.push_back({.File = texture->_file.string(),
                            .Width = texture->_width,
                            .Height = texture->_height,
                            .MainBytes = decoding + texture->_texels.size() + texture->_squeezed.size(),
                            .CardBytes = texture->_texture.Exists() ? texture->CardBytes() : 0,
                            .LastBound = texture->_lastBound});
    }
    return holdings;
}

void Texture::CountFrame() {
    ++Textures().Frame;
}

std::int64_t Texture::Frame() {
    return Textures().Frame;
}

std::int64_t Texture::MainThreadDecodes() {
    return Textures().MainThreadDecodes.load(std::memory_order_relaxed);
}

void Texture::ReleaseIdle() {
    Registry& registry = Textures();
    const std::scoped_lock lock(registry.Guard);
    for (Texture* texture : registry.Textures) {
        // Only what has a file can be read again, so textures made in code and render textures are
        // passed over.
        if (texture->_file.empty() || registry.Frame - texture->IdleSince() < IdleFrames) continue;
        Log::Guarded([&] {
            if (texture->_keepsReady) texture->KeepSqueezed();
            else if (texture->IsResident()) texture->Evict();
        });
    }
}

std::vector<Weak<Texture>> Texture::DrawnLastFrame() {
    Registry& registry = Textures();
    const std::scoped_lock lock(registry.Guard);
    std::vector<Weak<Texture>> drawn;
    // In frame 10 this takes what was bound in frame 9 or 10. The pointers are weak, so the list
    // keeps no texture alive.
    for (Texture* texture : registry.Textures)
        if (!texture->_file.empty() && texture->_lastBound >= registry.Frame - 1) drawn.emplace_back(texture);
    return drawn;
}

void Texture::SetKeepsReady(bool keeps) {
    // What was kept ready through a long idle would otherwise be let go in the very frame that it stops.
    if (_keepsReady && !keeps) _residentSince = Textures().Frame;
    _keepsReady = keeps;
}

// Brings an idle texture step by step to its squeezed form, over several calls. One that lives on
// the card has its file queued and its card memory released in the first call; a later call finds
// the decoding ready and takes it. From then on there is nothing left to do.
void Texture::KeepSqueezed() {
    // Still on their way: taken in a later frame.
    if (_decoding && !IsDecoded()) return;
    AwaitTexels();
    if (!_texels.empty()) {
        _decoding = std::make_unique<Decoding>(DecodeQueue::Squeeze(std::exchange(_texels, {})));
    } else if (_squeezed.empty() && _texture.Exists()) {
        // Its texels went to the card when it was drawn.
        _decoding = std::make_unique<Decoding>(SqueezedLater(_format, Files::Read(_file)));
    }
    // With the card's copy gone, the next Prepare uploads from the squeezed texels and need not
    // read the file.
    ReleaseGpu();
}

// Sees to it that Allocate finds texels. Usually the queued decoding delivers them; the file is
// read and decoded in this call only if no form of it is left.
void Texture::LoadForUpload() {
    AwaitTexels();
    // Either form will do for an upload. A texture without a file goes on even with no texels, as
    // a render texture does.
    if (!_texels.empty() || !_squeezed.empty() || _file.empty()) return;
    // Let go of, and wanted again: read without a whole copy of it beside the driver's.
    _residentSince = Textures().Frame;
    ++Textures().MainThreadDecodes;
    Log::Info("{} is decoded on the main thread, frame {}", _file.string(), Textures().Frame);
    try {
        _squeezed = Squeezed(_format, Files::Read(_file));
    } catch (const Error& error) {
        throw FormatError(fmt::format("{}: {}", _file.string(), error.what()));
    }
}

// Leaves the texels whole in main memory, or throws with both forms empty. It is const because it
// changes only where the texels are held, not what the texture shows. A texture without a file
// keeps what it has, which may be nothing.
void Texture::LoadTexels() const {
    AwaitTexels();
    if (!_texels.empty() || _file.empty()) return;
    _residentSince = Textures().Frame;
    try {
        // Kept ready while idle, or uploaded before and needed again.
        if (!_squeezed.empty()) {
            _texels = ClearRuns::Expand(_squeezed, static_cast<std::size_t>(_width) * _height * TexelBytes());
            // Assigned and not cleared, since clear() would keep the memory.
            _squeezed = std::vector<std::uint8_t>();
        } else {
            // Nothing was kept of it: its file is read here.
            ++Textures().MainThreadDecodes;
            const std::string file = Files::Read(_file);
            if (_format == TextureFormat::Blocks) {
                const std::span<const std::uint8_t> blocks = BlockTexels::Blocks(file);
                _texels.assign(blocks.begin(), blocks.end());
            } else {
                _texels = Bitmap::DecodePremultipliedPng(file);
            }
        }
        // The file may have been written anew since its size was read.
        if (_texels.size() != static_cast<std::size_t>(_width) * _height * TexelBytes())
            throw FormatError("The picture is not as large as its header says");
    } catch (const Error& error) {
        // Both forms go, so that the next call reads the file again and does not take texels of
        // the wrong size for good ones.
        _texels = std::vector<std::uint8_t>();
        _squeezed = std::vector<std::uint8_t>();
        throw FormatError(fmt::format("{}: {}", _file.string(), error.what()));
    }
}

// Also true if nothing is being decoded, as after Evict; it does not say that texels are there.
bool Texture::IsDecoded() const {
    return !_decoding || _decoding->Texels.IsReady();
}

// The size and the file's path stay, so the texture can still be used: Prepare or LoadTexels reads
// the file again. Without a file the texels would be lost, so nothing is done.
void Texture::Evict() {
    if (_file.empty()) return;
    _decoding.reset();
    _texels = std::vector<std::uint8_t>();
    _squeezed = std::vector<std::uint8_t>();
    ReleaseGpu();
}

// Spares a later Prepare the decoding on its own thread. The file itself is still read here; only
// the decoding is queued.
void Texture::Prefetch() {
    if (_file.empty() || IsResident()) return;
    _decoding = std::make_unique<Decoding>(SqueezedLater(_format, Files::Read(_file)));
    _residentSince = Textures().Frame;
}

bool Texture::IsResident() const {
    return _decoding || !_texels.empty() || !_squeezed.empty() || _texture.Exists();
}

void Texture::AwaitTexels() const {
    if (!_decoding) return;
    // Moved out first, so that a failed decoding is gone when the error leaves: the next call
    // returns at once, and a load after it tries the file again.
    const std::unique_ptr<Decoding> decoding = std::move(_decoding);
    try {
        _squeezed = decoding->Texels.Take();
    } catch (const Error& error) {
        throw FormatError(fmt::format("{}: {}", _file.string(), error.what()));
    }
}

// Has neither texels nor a file, so Write refuses it, and its first upload fills it with zeros.
Texture::Texture(int width, int height, GpuOnly) : _width(CheckedSide(width)), _height(CheckedSide(height)) {
    Enlist();
}

// The bitmap's colours are straight, those of a texture premultiplied by alpha; Read turns them
// back.
void Texture::Adopt(const Bitmap& bitmap) {
    _width = CheckedSide(bitmap.Width());
    _height = CheckedSide(bitmap.Height());
    _texels.resize(bitmap.Pixels().size_bytes());
    std::uint8_t* texel = _texels.data();
    for (const Pixel pixel : bitmap.Pixels()) {
        texel[0] = Scaled(pixel.r, pixel.a);
        texel[1] = Scaled(pixel.g, pixel.a);
        texel[2] = Scaled(pixel.b, pixel.a);
        texel[3] = pixel.a;
        texel += 4;
    }
}

void Texture::SetFilter(TextureFilter filter) {
    _filter = filter;
    // Only noted here, so a filter can be set before the texture exists on the card; Prepare
    // applies it.
    _filterStale = true;
}

void Texture::SetPixel(int x, int y, Color color) {
    // A pixel outside is ignored, whereas Write throws for a block that does not fit.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const Pixel pixel = Pixel::Premultiplied(color);
    const std::uint8_t bytes[] = {pixel.r, pixel.g, pixel.b, pixel.a};
    // Alpha is the last of the four bytes, so a format with one byte a texel gets the alpha alone.
    Write(x, y, 1, 1, std::span(bytes).last(TexelBytes()));
}

// The rows in the given bytes follow each other without padding. The texels change at once, the
// card's copy with the next Prepare.
void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    if (_texels.empty() || !_file.empty()) throw InvalidOperationError("This texture cannot be written to");
    if (width <= 0 || height <= 0) return;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * TexelBytes();
    // Subtracted and not added, so that a large width cannot overflow: x is known to be within
    // zero and above when the difference is taken.
    if (x < 0 || y < 0 || width > _width - x || height > _height - y || bytes.size() < rowBytes * height) {
        throw OutOfRangeError("The block does not fit the texture");
    }
    for (int row = 0; row < height; ++row) {
        const std::size_t first = static_cast<std::size_t>(y + row) * _width + x;
        std::memcpy(&_texels[first * TexelBytes()], &bytes[row * rowBytes], rowBytes);
    }
    // One range covers all writes, with its end exclusive: rows 2 and 3 and then row 10 give 2 to
    // 11, and the rows between are sent as well. An empty range is always reset to 0 and 0,
    // otherwise the maximum below would bring back an old end.
    _staleBegin = _staleBegin == _staleEnd ? y : std::min(_staleBegin, y);
    _staleEnd = std::max(_staleEnd, y + height);
}

// Texels that are not in main memory count as not clear, and the file is not read for them;
// squeezed ones are expanded and stay so. The rectangle is cut to the texture, and an empty one is
// clear.
bool Texture::IsClear(Vector2Int corner, Vector2Int size) const {
    AwaitTexels();
    if (!_squeezed.empty()) LoadTexels();
    if (_texels.empty()) return false;
    const Vector2Int extent(_width, _height);
    const Vector2Int first = glm::clamp(corner, {}, extent);
    // In a texture of 8 by 8, a corner of (-2, 0) with a size of (5, 4) leaves the texels from (0,
    // 0) up to, but not including, (3, 4).
    const Vector2Int end = glm::clamp(corner + size, first, extent);
    if (_format == TextureFormat::Blocks) return IsClearInBlocks(first, end);
    const std::size_t rowBytes = static_cast<std::size_t>(end.x - first.x) * TexelBytes();
    for (int y = first.y; y < end.y && rowBytes > 0; ++y) {
        const std::uint8_t* row = &_texels[(static_cast<std::size_t>(y) * _width + first.x) * TexelBytes()];
        // All are zero when the first is and each equals the next.
        if (row[0] != 0 || std::memcmp(row, row + 1, rowBytes - 1) != 0) return false;
    }
    return true;
}

bool Texture::IsClearInBlocks(Vector2Int first, Vector2Int end) const {
    constexpr int Side = BlockTexels::Side;
    std::uint8_t block[Side * Side * 4];
    // Starts at the block that holds the first texel. With blocks of 4, a range from 5 to 9 visits
    // the blocks at 4 and 8, and the inner loops look only at 5 to 7 and at 8.
    for (int blockY = first.y / Side * Side; blockY < end.y; blockY += Side) {
        for (int blockX = first.x / Side * Side; blockX < end.x; blockX += Side) {
            const std::size_t at =
                (static_cast<std::size_t>(blockY / Side) * (_width / Side) + blockX / Side) *
                BlockTexels::BlockBytes;
            BlockTexels::DecodeBlock(&_texels[at], block);
            for (int y = std::max(first.y, blockY); y < std::min(end.y, blockY + Side); ++y) {
                for (int x = std::max(first.x, blockX); x < std::min(end.x, blockX + Side); ++x) {
                    const std::uint8_t* texel = &block[((y - blockY) * Side + x - blockX) * 4];
                    if (texel[0] != 0 || texel[1] != 0 || texel[2] != 0 || texel[3] != 0) return false;
                }
            }
        }
    }
    return true;
}

std::size_t Texture::CardBytes() const {
    const std::size_t texels = static_cast<std::size_t>(_width) * _height;
    // Upload::InBands decodes blocks to four bytes a texel for a card that does not take them.
    if (_format == TextureFormat::Blocks && !BlockTexels::CardTakesBlocks()) return texels * 4;
    return texels * TexelBytes();
}

// Gives straight colours, whatever the format. Coverage becomes white with the coverage as its
// alpha, blocks are decoded in main memory, and other textures are read from the card if there is
// a context.
Bitmap Texture::Read() {
    Bitmap bitmap(_width, _height);
    const std::span<Pixel> pixels = bitmap.Pixels();
    if (_format == TextureFormat::Blocks) {
        LoadTexels();
        // The card's copy of blocks cannot be read back, but its texels are those that the blocks give.
        if (!_texels.empty())
            BlockTexels::Decode(_texels, _width,
                                {reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size_bytes()});
        std::ranges::for_each(pixels, Unpremultiply);
        return bitmap;
    }
    if (_format == TextureFormat::Coverage) {
        std::ranges::transform(_texels, pixels.begin(),
                               [](std::uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
        return bitmap;
    }
    if (GpuName::HasContext()) {
        // This goes through Prepare, so rows written since the last upload reach the card before
        // they are read back.
        const unsigned framebuffer = PrepareFramebuffer();
        // Run and not Post: the closure refers to locals of this method, and the pixels are needed
        // right after it.
        DrawingThread::Current()->Run([&] {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, GpuName::Resolve(GpuName::Kind::Framebuffer, framebuffer));
            glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        });
    } else if (LoadTexels(); !_texels.empty()) {
        // Only the format with four bytes a texel gets here, so the texels fit the bitmap's pixels
        // one to one.
        std::memcpy(pixels.data(), _texels.data(), _texels.size());
    }
    std::ranges::for_each(pixels, Unpremultiply);
    return bitmap;
}

Ref<Asset> Texture::ViewAs(const std::type_info& wanted) {
    if (wanted != typeid(Sprite)) return nullptr;
    return New<Sprite>(this, Vector2(0.5f), SpriteLayout().PixelsPerUnit);
}

// Returns the texture's name and posts the work that brings the card up to date. The steps depend
// on their order: Allocate sends all the texels and empties the stale range, and it marks the
// filter as stale so that a new texture gets its filter in the same call.
unsigned Texture::Prepare() {
    _lastBound = Textures().Frame;
    const bool isNew = !_texture.Exists();
    // Before the texture has a name, so that one whose picture does not decode fails each time.
    if (isNew) LoadForUpload();
    const unsigned name = _texture.Get();
    if (isNew) Allocate(name);
    if (_staleBegin != _staleEnd) UploadStaleRows(name);
    if (std::exchange(_filterStale, false)) {
        const GLint filter = _filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
        DrawingThread::Current()->Post([name, filter] {
            glBindTexture(GL_TEXTURE_2D, GpuName::Resolve(GpuName::Kind::Texture, name));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        });
    }
    return name;
}

// The upload owns its texels, size and path, so the drawing thread does not need the texture
// itself, which may change or be gone by then.
void Texture::Allocate(unsigned name) {
    Upload upload{.Name = name,
                  .Width = _width,
                  .Height = _height,
                  .Format = _format,
                  .CardTakesBlocks = BlockTexels::CardTakesBlocks(),
                  .File = _file.string()};
    // What is read from a file is not written to, and can be read again; what is made in code keeps its
    // texels, and the upload takes a copy.
    if (!_squeezed.empty()) upload.Squeezed = std::exchange(_squeezed, {});
    else if (!_file.empty()) upload.Texels = std::exchange(_texels, {});
    else upload.Texels = _texels;
    // The whole picture is on its way, with all that was written so far.
    _staleBegin = _staleEnd = 0;
    _filterStale = true;
    DrawingThread::Current()->Post([upload = std::move(upload)]() mutable { upload.Run(); });
}

void Texture::Upload::Run() {
    assert(DrawingThread::IsOnIt());
    const bool isCoverage = Format == TextureFormat::Coverage;
    const bool isBlocks = Format == TextureFormat::Blocks;
    const GLenum storage = isCoverage                    ? GL_R8
                           : isBlocks && CardTakesBlocks ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT
                                                         : GL_RGBA8;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, GpuName::Resolve(GpuName::Kind::Texture, Name));
    // Storage made this way cannot change its size, and its contents are undefined until texels
    // are uploaded.
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, Width, Height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (isCoverage) {
        // The card stores only red. Read into all four channels, a coverage of 128 becomes white
        // at that alpha, premultiplied like other textures.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    // Only plain texels that are held whole go up in one call. Squeezed ones, blocks and textures
    // without any texels take the bands.
    if (Texels.empty() || isBlocks) return InBands();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width, Height, isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    Texels.data());
}

void Texture::Upload::InBands() {
    const bool isBlocks = Format == TextureFormat::Blocks;
    const bool cardTakesBlocks = isBlocks && CardTakesBlocks;
    // Blocks take one byte a texel on average, so a row of blocks is as large as the rows of
    // texels that it covers, and offsets can be counted in texel rows for them too.
    const std::size_t rowBytes = static_cast<std::size_t>(Width) * (Format == TextureFormat::Rgba ? 4 : 1);
    // At a width of 2048 with four bytes a texel a row has 8192 bytes, so a band has 128 rows. A
    // very wide picture still gets one row, a low one no more than its height.
    int rows = std::clamp(static_cast<int>(BandBytes / rowBytes), 1, Height);
    // Blocks go in whole rows of blocks; the sides of such a picture are whole blocks.
    if (isBlocks) rows = std::max(BlockTexels::Side, rows / BlockTexels::Side * BlockTexels::Side);
    // Starts as zeros. With neither squeezed nor plain texels nothing overwrites them, and the
    // bands clear the new storage.
    std::vector<std::uint8_t> band(rowBytes * rows);
    std::vector<std::uint8_t> plain(isBlocks && !cardTakesBlocks ? band.size() * 4 : 0);
    try {
        std::optional<ClearRuns::Reader> reader;
        // Reads on from where the last band ended, so the bands must be taken in order, each once.
        if (!Squeezed.empty()) reader.emplace(Squeezed, rowBytes * Height);
        for (int y = 0; y < Height; y += rows) {
            // The last band may be shorter: 300 rows in bands of 128 leave 44.
            const int count = std::min(rows, Height - y);
            const std::span part(band.data(), rowBytes * count);
            if (reader) reader->Read(part);
            else if (!Texels.empty()) std::memcpy(part.data(), &Texels[y * rowBytes], part.size());
            if (cardTakesBlocks) {
                glCompressedTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, Width, count,
                                          GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, static_cast<GLsizei>(part.size()),
                                          part.data());
            } else if (isBlocks) {
                const std::span texels(plain.data(), part.size() * 4);
                BlockTexels::Decode(part, Width, texels);
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, Width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                                texels.data());
            } else {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, Width, count,
                                Format == TextureFormat::Coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                                part.data());
            }
        }
    } catch (const Error& error) {
        // The path was copied into the upload because this runs apart from the texture.
        throw FormatError(fmt::format("{}: {}", File, error.what()));
    }
}

// Sends whole rows, however narrow the writes were. At 16 texels of four bytes, the range from 2
// to 5 copies bytes 128 to 320. Only Write makes a range stale, so the texels are there.
void Texture::UploadStaleRows(unsigned name) {
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * TexelBytes();
    // A copy, so that what is written after this is recorded waits for the next upload.
    std::vector<std::uint8_t> rows(_texels.begin() + static_cast<std::ptrdiff_t>(_staleBegin * rowBytes),
                                   _texels.begin() + static_cast<std::ptrdiff_t>(_staleEnd * rowBytes));
    const GLenum format = _format == TextureFormat::Coverage ? GL_RED : GL_RGBA;
    DrawingThread::Current()->Post([name, format, width = _width, first = _staleBegin,
                                    count = _staleEnd - _staleBegin, rows = std::move(rows)] {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, GpuName::Resolve(GpuName::Kind::Texture, name));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, format, GL_UNSIGNED_BYTE, rows.data());
    });
    _staleBegin = _staleEnd = 0;
}

unsigned Texture::PrepareFramebuffer() {
    const unsigned texture = Prepare();
    const bool isNew = !_framebuffer.Exists();
    const unsigned framebuffer = _framebuffer.Get();
    // Attached once for the life of the framebuffer; later calls only bring the texture up to
    // date.
    if (isNew) {
        DrawingThread::Current()->Post([texture, framebuffer] {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, GpuName::Resolve(GpuName::Kind::Framebuffer, framebuffer));
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   GpuName::Resolve(GpuName::Kind::Texture, texture), 0);
        });
    }
    return framebuffer;
}

void Texture::ReleaseGpu() {
    // Both go together. A framebuffer that stayed would count as existing, and PrepareFramebuffer
    // would never attach the new texture to it.
    _framebuffer.Release();
    _texture.Release();
}

// A side of zero or less becomes 1, where the base class would throw.
RenderTexture::RenderTexture(int width, int height, TextureFilter filter)
    : Texture(std::max(width, 1), std::max(height, 1), GpuOnly{}) {
    SetFilter(filter);
}

void RenderTexture::Fit(Ref<RenderTexture>& texture, int width, int height) {
    // Compared with the raised sides, as the constructor sets them; otherwise a width of 0 would
    // make a new texture at every call.
    if (texture && texture->Width() == std::max(width, 1) && texture->Height() == std::max(height, 1)) return;
    texture = New<RenderTexture>(width, height);
}

void RenderTexture::Release() {
    ReleaseGpu();
    // The stencil goes with the framebuffer: if it stayed, PrepareStencil would return early and
    // leave the next framebuffer without one.
    _stencil.Release();
}

void RenderTexture::PrepareStencil() {
    // Comes before the early return, so that the texture is prepared at every call, and its
    // closures are posted before the one that attaches the stencil.
    const unsigned framebuffer = PrepareFramebuffer();
    if (_stencil.Exists()) return;
    DrawingThread::Current()->Post(
        [stencil = _stencil.Get(), framebuffer, width = Width(), height = Height()] {
            const GLuint buffer = GpuName::Resolve(GpuName::Kind::Renderbuffer, stencil);
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, GpuName::Resolve(GpuName::Kind::Framebuffer, framebuffer));
            glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer);
        });
}

} // namespace Saltwake::Engine
