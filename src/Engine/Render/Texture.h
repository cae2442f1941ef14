#pragma once

#include "Base/Math.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/GpuName.h"

namespace Saltwake::Engine {

class Sprite;

enum class TextureFormat : std::uint8_t {
    Rgba,
    /// One byte per texel, which is drawn as white of that opacity.
    Coverage,
    /// Premultiplied RGBA in blocks of 4×4 texels (`BlockTexels`), as the pages of figures are baked: a
    /// byte a texel where the card samples them as they are. Only read from files.
    Blocks
};

enum class TextureFilter : std::uint8_t { Linear, Point };

/// What one texture holds at a moment: the figures behind the benchmarks' list of where memory goes.
struct TextureHolding {
    /// The file it was read from, or empty.
    std::string File;
    int Width = 0;
    int Height = 0;
    /// Texels in main memory, also those still being decoded.
    std::size_t MainBytes = 0;
    /// The driver's copy; drawn-into textures count their picture alone.
    std::size_t CardBytes = 0;
    /// The frame in which it was last bound, or -1.
    std::int64_t LastBound = -1;
};

/// A picture to draw with: premultiplied, row 0 at the bottom, clamped at its edges. Its texels
/// reach the graphics card when it is first drawn, so it needs no context until then. One read from a
/// file gives them back when no frame has drawn with it for a while, and reads them again when it is.
class Texture : public Asset {
public:
    /// Transparent.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
    explicit Texture(const Bitmap& bitmap);
    /// Reads a PNG file or one of blocks, and leaves its decoding to another thread: whatever needs the
    /// texels waits for them. Once uploaded it keeps no copy in main memory, and cannot be written to.
    explicit Texture(std::filesystem::path file);
    ~Texture() override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter);

    /// Positions outside the texture are ignored.
    void SetPixel(int x, int y, Color color);
    /// Replaces a block with tightly packed rows in the texture's own format, lowest row first.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

    /// False while the texels of a file are still being decoded by another thread, so that what would
    /// wait for them can wait a frame instead.
    bool IsDecoded() const;
    /// For a texture read from a file: lets go of its texels, in main memory and on the graphics card,
    /// while nothing near shows it. What needs them next reads the file again, unless `Prefetch` has had
    /// another thread decode it in time. Other textures keep theirs.
    void Evict();
    /// Has the file of an evicted texture decoded again by another thread.
    void Prefetch();
    /// True while the texture holds its texels, or is decoding them, in main memory or on the card.
    bool IsResident() const;
    /// A texture read from a file that no frame has drawn with for `IdleFrames` frames is let go like an
    /// evicted one, unless it keeps ready: then its texels stay in main memory in a form without their
    /// clear runs, which is quickly made whole again, and only the card's copy goes. Pictures that must
    /// show at once when they are next wanted keep ready, such as the skins of the party's heroes, of
    /// whom the player may switch to any at any moment.
    /// One that stops keeping ready has `IdleFrames` from then on to be drawn before it is let go.
    void SetKeepsReady(bool keeps);
    bool KeepsReady() const { return _keepsReady; }
    static constexpr std::int64_t IdleFrames = 240;
    /// The textures read from files that the last frame drew, for what covers a scene (`CoveredPictures`).
    static std::vector<Weak<Texture>> DrawnLastFrame();
    /// Lets go of the idle textures read from files; `Graphics` calls it after each frame it draws.
    static void ReleaseIdle();

    /// True when the part of the block that lies in the texture is known to show nothing. That is
    /// known only while the texels are in main memory.
    bool IsClear(Vector2Int corner, Vector2Int size) const;
    /// The picture as it stands, with straight alpha.
    Bitmap Read();

    /// Where a sprite is wanted, the whole texture is one, with its pivot at the centre.
    Ref<Asset> ViewAs(const std::type_info& wanted) override;

    /// Every texture alive, in the order they were made.
    static std::vector<TextureHolding> Holdings();
    /// Counts a drawn frame, by which the textures' last use is told.
    static void CountFrame();
    static std::int64_t Frame();
    /// How many times the main thread has decoded a file's texels itself since the program started: a
    /// texture drawn, or read, while its texels were let go and not fetched again ahead of need.
    static std::int64_t MainThreadDecodes();

    /// For the `Gpu`: records the upload of what has changed, and gives the number by which the drawing
    /// thread knows the texture (`GpuName::Resolve`).
    unsigned Prepare();
    /// For the `Gpu`: the same for the framebuffer that makes the texture the target of draws, or the
    /// source of reads.
    unsigned PrepareFramebuffer();

protected:
    struct GpuOnly {};
    Texture(int width, int height, GpuOnly);

    void ReleaseGpu();

private:
    struct Decoding;
    /// What the drawing thread makes the driver's texture of.
    struct Upload {
        unsigned Name = 0;
        int Width = 0;
        int Height = 0;
        TextureFormat Format = TextureFormat::Rgba;
        bool CardTakesBlocks = false;
        /// One of the two, or neither for a clear picture.
        std::vector<std::uint8_t> Squeezed;
        std::vector<std::uint8_t> Texels;
        /// For what is thrown.
        std::string File;

        void Run();
        /// The whole picture a band at a time, from its squeezed texels, its texels or clear, so that it
        /// is never held whole in main memory beside the driver's copy.
        void InBands();
    };

    int TexelBytes() const { return _format == TextureFormat::Rgba ? 4 : 1; }
    /// What the driver holds for it: blocks that the card does not take are made plain.
    std::size_t CardBytes() const;
    bool IsClearInBlocks(Vector2Int first, Vector2Int end) const;
    void Adopt(const Bitmap& bitmap);
    /// Takes the texels of a file once they are decoded.
    void AwaitTexels() const;
    /// Also decodes the file again where the texels were let go after an upload.
    void LoadTexels() const;
    /// The same, but squeezed where they are read from the file, for the upload.
    void LoadForUpload();
    /// Records the making of the driver's texture with all of its texels, which the upload then holds.
    void Allocate(unsigned name);
    void UploadStaleRows(unsigned name);
    void Enlist();
    /// Has an idle texture that keeps ready hold its texels in the squeezed form alone.
    void KeepSqueezed();
    /// From the frame in which it last began to hold its texels, or was bound.
    std::int64_t IdleSince() const { return std::max(_lastBound, _residentSince); }

    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::Rgba;
    TextureFilter _filter = TextureFilter::Linear;
    bool _filterStale = true;
    int _staleBegin = 0;
    int _staleEnd = 0;
    mutable std::vector<std::uint8_t> _texels;
    mutable std::unique_ptr<Decoding> _decoding;
    std::filesystem::path _file;
    std::int64_t _lastBound = -1;
    mutable std::int64_t _residentSince = 0;
    bool _keepsReady = false;
    /// Until it is first drawn, and while it waits ready: `ClearRuns::Squeeze` of the texels, which are then
    /// not held whole.
    mutable std::vector<std::uint8_t> _squeezed;
    GpuName _texture{GpuName::Kind::Texture};
    GpuName _framebuffer{GpuName::Kind::Framebuffer};
};

/// A texture that cameras and blits draw into. It starts transparent and has no depth buffer.
class RenderTexture final : public Texture {
public:
    /// A side below one texel counts as one.
    RenderTexture(int width, int height, TextureFilter filter = TextureFilter::Linear);

    /// Makes `texture` one of this size, keeping it when it already is.
    static void Fit(Ref<RenderTexture>& texture, int width, int height);

    /// Gives the memory back at once. Further use starts from a transparent picture.
    void Release();

    /// For the `Gpu`: records the adding of what masks need to the framebuffer, if it has none yet.
    void PrepareStencil();

private:
    GpuName _stencil{GpuName::Kind::Renderbuffer};
};

} // namespace Saltwake::Engine
