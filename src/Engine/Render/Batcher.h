#pragma once

#include "Base/Enum.h"
#include "Base/Math.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Geometry.h"
#include "Engine/WorkerPool.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Saltwake::Engine {

class Material;
class Sprite;
class Texture;

struct Vertex {
    static constexpr std::uint16_t LocalOne = 0xFFFF;

    Vector2 Position;
    Vector2 Uv;
    /// See `Pixel::Premultiplied`.
    Pixel Tint;
    /// The place within the whole shape, from 0 to `LocalOne`, for shaders that ask.
    std::uint16_t LocalX = 0;
    std::uint16_t LocalY = 0;
    /// The values of the properties that the material's shader has the vertices carry, in half floats:
    /// see `Shader::Carried`. The batcher writes them.
    std::array<std::uint16_t, 4> Carried{};

    static std::uint16_t LocalOf(float fraction) {
        return static_cast<std::uint16_t>(Math::Clamp01(fraction) * LocalOne);
    }
};

/// Which light reaches lit materials.
enum class Lighting : std::uint8_t { None, Global, Full };

/// How drawing relates to the pixels that masks have marked.
enum class Masking : std::uint8_t { None, Inside, Outside, Mark };
SALTWAKE_ENUM_NAMES(Masking, None, Inside, Outside)

/// How the middle of a sprite fills a rectangle; its border keeps its size in both.
enum class Stretch : std::uint8_t { Sliced, Tiled };
SALTWAKE_ENUM_NAMES(Stretch, Sliced, Tiled)

/// All that must be equal for two quads to share a draw call.
struct DrawState {
    /// Plain white when null.
    Texture* Picture = nullptr;
    /// The standard lit material when null.
    Material* Look = nullptr;
    std::uint8_t Pass = 0;
    Lighting Light = Lighting::None;
    Masking Mask = Masking::None;
    /// Nothing shows through, so blending can be spared.
    bool Opaque = false;

    bool operator==(const DrawState&) const = default;
};

/// Collects quads in drawing order, in as few runs of equal state as it can. A finished run goes back
/// into an earlier one of the same state when none of the runs between them reaches into its bounds,
/// since then the order between them changes no pixel. It touches no graphics card: the `Gpu` draws
/// what it holds. Textures and materials are read at that time.
class Batcher {
public:
    /// Vertices from `First` up to `End`.
    struct VertexRange {
        std::size_t First = 0;
        std::size_t End = 0;
    };
    struct Batch {
        DrawState State;
        std::optional<Bounds> Clip;
        /// Where its own vertices begin; runs given to it later follow elsewhere.
        std::size_t FirstVertex = 0;
        /// Its vertices, in the order they are drawn: `Ranges` of the batcher's `Ranges()` from `FirstRange`.
        std::size_t FirstRange = 0;
        std::size_t Ranges = 0;
    };

    Batcher() = default;
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;
    /// Waits for what the workers write into it.
    ~Batcher();

    /// Empties the batcher. `view` is what will be seen, in the space of the vertices.
    void Begin(const Bounds& view);
    const Bounds& View() const { return _view; }

    /// A material whose tint the vertices can hold has it multiplied into the quads that follow, and one
    /// whose shader has the vertices carry a property has its value written into them.
    void SetState(Texture* texture, Material* material = nullptr, int pass = 0);
    /// A promise about the quads that follow; it lasts until the next `SetState`.
    void PromiseOpaque() { _state.Opaque = (!_tint || _tint->a == 255) && !_carried; }
    void SetLighting(Lighting lighting) { _state.Light = lighting; }
    void SetMasking(Masking masking) { _state.Mask = masking; }
    /// An upright rectangle, in the space of the vertices, outside which nothing is drawn.
    void SetClip(std::optional<Bounds> clip);

    /// Room for four vertices a quad, in order around it. Valid until the next addition.
    std::span<Vertex> AddQuads(std::size_t count) {
        if (_tint || _carried) FoldTint();
        if (_clipChanged || _batches.empty() || _batches.back().State != _state) ChangeBatch();
        const std::size_t first = _vertexCount;
        _vertexCount += count * 4;
        if (_vertexCount > _vertices.size()) Grow();
        return {_vertices.data() + first, count * 4};
    }
    /// The same, for quads whose corners, once written, lie within `area` and reach each of its edges:
    /// closing their run then need not read them back for what they cover.
    std::span<Vertex> AddQuads(std::size_t count, const Bounds& area);
    /// Says the same of the last `count` quads added, once they are written: what draws quads whose corners
    /// it works out one by one can keep their bounds as it goes. Quads of an earlier run are not told of.
    void Bounded(std::size_t count, const Bounds& area);
    /// What the state's material folds into the vertices: its tint and the value that they carry.
    struct Folding {
        std::optional<Pixel> Tint;
        std::optional<std::array<std::uint16_t, 4>> Carried;

        /// Into vertices as they were written.
        void Into(std::span<Vertex> vertices) const;
    };
    /// Room for quads, as `AddQuads` with their bounds gives it, that a task of the workers will write and
    /// fold as `folding` says (see `WrittenBy`): their index among the vertices. Closing their run reads
    /// their corners where they already lie, four to a quad, `stride` bytes from one quad's to the next's
    /// and `cornerStride` from one corner to the next, which must hold until the task has been taken back.
    std::size_t AddQuadsLater(std::size_t count, const Bounds& area, const Vector2* corners,
                              std::size_t stride, Folding& folding,
                              std::size_t cornerStride = sizeof(Vector2));
    /// Ends the run being added to, reading what it covers now: what is added next begins a run of its
    /// own, as after `Batches`. Once every run that holds quads given out by `AddQuadsLater` is closed, the
    /// batcher reads their corners no more, so that whatever held them may change before the task is
    /// taken back.
    void CloseRun();
    /// Makes room for `count` more quads at once, so that the room given out for a task before it is
    /// queued does not move.
    void Reserve(std::size_t count);
    /// Where the vertices from `first` lie, for the task to write: until the batcher has taken it back.
    Vertex* VerticesFrom(std::size_t first) { return _vertices.data() + first; }
    /// The task that writes the room that `AddQuadsLater` gave. Whatever reads the vertices, begins the
    /// batcher again or moves its storage takes the task back first, waiting for it if a worker has begun
    /// it and running it here if none has.
    void WrittenBy(WorkerPool::Ticket ticket);
    void AddQuad(const Transform& transform, const Bounds& area, const Bounds& uv, Pixel tint);
    /// Writes what `AddQuad` adds into four of the vertices that `AddQuads` handed out.
    static void PlaceQuad(std::span<Vertex> quad, const Transform& transform, const Bounds& area,
                          const Bounds& uv, Pixel tint);
    void AddTriangle(const Vertex& first, const Vertex& second, const Vertex& third);
    /// Writes what `AddTriangle` adds into four of the vertices that `AddQuads` handed out.
    static void PlaceTriangle(std::span<Vertex> quad, const Vertex& first, const Vertex& second,
                              const Vertex& third) {
        quad[0] = first;
        quad[1] = second;
        quad[2] = third;
        quad[3] = third;
    }
    /// Fills `area` with a sprite whose texels are `texelSize` large. The state's texture must be
    /// the sprite's. With `keep`, the quads are also added to it as they were written, to be added again
    /// while nothing that they were worked out from changes.
    void AddStretched(const Transform& transform, const Bounds& area, const Sprite& sprite, Stretch stretch,
                      float texelSize, Pixel tint, std::vector<Vertex>* keep = nullptr);

    /// In the order they were added: a batch's lie where its `RangesOf` say.
    std::span<const Vertex> Vertices() const {
        Settle();
        if (!_writers.empty()) TakeWriters();
        return {_vertices.data(), _vertexCount};
    }
    const std::vector<Batch>& Batches() const {
        Settle();
        return _batches;
    }
    std::span<const VertexRange> RangesOf(const Batch& batch) const {
        Settle();
        return std::span(_ranges).subspan(batch.FirstRange, batch.Ranges);
    }
    static std::size_t QuadsIn(std::span<const VertexRange> ranges) {
        std::size_t vertices = 0;
        for (const VertexRange& range : ranges) vertices += range.End - range.First;
        return vertices / 4;
    }

    /// Gives away the storage that holds the vertices (their `Vertices().size()` from its start), and takes
    /// `replacement` to write the next ones into, so that what is drawn need not be copied. Empties the
    /// batcher, as `Begin` with the same view would.
    std::vector<Vertex> HandOver(std::vector<Vertex> replacement);

private:
    /// A few rectangles that together hold a run's quads: runs of figures that stand apart, or of sparks
    /// about several of them, would otherwise seem to reach over everything between.
    struct Cover {
        static constexpr int Most = 8;

        std::array<Bounds, Most> Pieces;
        int Count = 0;
        Bounds Whole;

        /// Grows the piece that it shares area with, or the one that grows least once all are taken.
        void Add(const Bounds& area);
        bool SharesArea(const Cover& other) const;
    };
    /// What closing a run needs to know of those before it.
    struct Extent {
        /// The end of the run's own vertices; the run is open until it is set.
        std::size_t End = 0;
        Cover Area;
        /// A vertex shader may move its quads beyond their corners.
        bool Spreads = false;
    };
    /// Vertices added together, from `First` to `End`, whose corners `Area` bounds exactly.
    struct Known {
        std::size_t First = 0;
        std::size_t End = 0;
        Bounds Area;
    };
    /// Vertices that a worker writes, whose corners lie at `Corners` until it has.
    struct Later {
        std::size_t First = 0;
        std::size_t End = 0;
        const std::byte* Corners = nullptr;
        std::size_t Stride = 0;
        std::size_t CornerStride = 0;
    };
    /// Vertices of a closed run that were given to an earlier one.
    struct Join {
        std::size_t Batch;
        std::size_t First;
        std::size_t End;
    };
    static constexpr std::size_t LookBack = 24;
    /// A stretch of one axis of a stretched sprite: fractions of the whole, and texels of the sprite.
    struct Strip {
        float From;
        float To;
        float FirstTexel;
        float LastTexel;
    };

    /// Cuts one axis into its two borders and a middle that is stretched or repeated, into `strips`.
    /// `length` is the room to fill, in texels. Borders shrink together when there is no room for both.
    static void CutAxis(float length, float texels, float nearBorder, float farBorder, Stretch stretch,
                        std::vector<Strip>& strips);

    void ChangeBatch();
    /// Makes room for `_vertexCount` vertices, once the workers have written what they write.
    void Grow();
    /// Takes back every task that writes the vertices.
    void TakeWriters() const;
    /// Ends the last run, and gives it to an earlier one where it can.
    void CloseLast() const;
    /// What the quads of the vertices from `first` to `end` cover, the corners of the quad from a vertex
    /// read through `cornersAt`, in order.
    template <typename CornersAt>
    Cover CoverOf(std::size_t first, std::size_t end, CornersAt cornersAt) const;
    /// Closes the last run and lists the ranges of each run's vertices, for the reader.
    void Settle() const;
    /// Multiplies the tint into the vertices added since it was last called, and writes the carried value
    /// into them. The quads that `AddQuads` handed out are written after it returns, so this waits for the
    /// next addition or for the reader.
    void FoldTint() const;

    Bounds _view;
    DrawState _state;
    std::optional<Bounds> _clip;
    /// Also set once the runs are settled, so that what is added after that begins a run of its own.
    mutable bool _clipChanged = false;
    mutable std::vector<Batch> _batches;
    mutable std::vector<Extent> _extents;
    mutable std::vector<Join> _joins;
    mutable std::vector<VertexRange> _ranges;
    /// Whether `_ranges` holds the runs as they stand.
    mutable bool _settled = false;
    /// The state's material's tint, unless that is plain white or the material draws it itself.
    std::optional<Pixel> _tint;
    /// The value that the state's material has its vertices carry.
    std::optional<std::array<std::uint16_t, 4>> _carried;
    /// The revision of the material that `_tint` and `_carried` were taken from, 0 for none.
    std::uint64_t _foldedRevision = 0;
    /// Only grows, so that a frame does not pay for constructing vertices.
    mutable std::vector<Vertex> _vertices;
    std::size_t _vertexCount = 0;
    /// The first vertex that `_tint` and `_carried` have not yet been given to.
    mutable std::size_t _untinted = 0;
    /// The latest vertices added with their bounds.
    std::optional<Known> _known;
    /// Written by the workers, in order, until `_writers` are taken back.
    mutable std::vector<Later> _later;
    mutable std::vector<WorkerPool::Ticket> _writers;
    /// Kept from one stretched sprite to the next, so that cutting one allocates nothing.
    std::vector<Strip> _columns;
    std::vector<Strip> _rows;
};

} // namespace Saltwake::Engine
