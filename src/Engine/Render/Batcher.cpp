/*
 * Quads gathered here become runs of equal draw state, and each run ends up as a list of vertex
 * ranges. A change of state or clip passes through `ChangeBatch`, which goes on with the open run
 * or closes it, and closing measures what the run covers and may hand its vertices to an earlier
 * run. Tints and carried values are folded in late, once the caller has written the quads, so
 * `_untinted` trails `_vertexCount`. Tasks may still be writing into the vertex storage, so they
 * are taken back before it is read, moved or emptied. `Settle` does the remaining work when a
 * reader asks.
 */
#include "Engine/Render/Batcher.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <utility>

namespace Saltwake::Engine {
namespace {

bool DrawAlike(DrawState state, const DrawState& other) {
    // The rest of the state first: telling two materials apart reads both of their values.
    Material* const look = std::exchange(state.Look, other.Look);
    if (state != other) return false;
    // Two nulls count as the same look and a null never matches a material, so `LooksLike` is
    // called on two materials or not at all.
    return look == other.Look || (look && other.Look && look->LooksLike(*other.Look));
}

} // namespace

// Every area added lies within some piece, and every piece within `Whole`. Pieces may come to
// overlap one another as they grow, which does no harm because they are only tested for overlap.
void Batcher::Cover::Add(const Bounds& area) {
    const auto joined = [](const Bounds& one, const Bounds& other) {
        return Bounds{glm::min(one.min, other.min), glm::max(one.max, other.max)};
    };
    Whole = Count == 0 ? area : joined(Whole, area);
    for (int index = Count; index-- > 0;) {
        if (Engine::SharesArea(Pieces[index], area)) {
            Pieces[index] = joined(Pieces[index], area);
            return;
        }
    }
    if (Count < Most) {
        Pieces[Count++] = area;
        return;
    }
    // How much surface a piece would gain: a 2 by 2 piece widened to 4 by 2 grows by 8 - 4 = 4.
    const auto growth = [&](const Bounds& piece) {
        const Vector2 size = joined(piece, area).Size();
        return size.x * size.y - piece.Size().x * piece.Size().y;
    };
    // The first of those that grow least.
    Bounds* least = &Pieces[0];
    float leastGrowth = growth(*least);
    for (Bounds& piece : std::span(Pieces).subspan(1)) {
        if (const float grows = growth(piece); grows < leastGrowth) {
            least = &piece;
            leastGrowth = grows;
        }
    }
    *least = joined(*least, area);
}

bool Batcher::Cover::SharesArea(const Cover& other) const {
    // `Whole` means nothing while `Count` is 0, so the counts are tested first. An empty cover
    // shares area with nothing.
    if (Count == 0 || other.Count == 0 || !Engine::SharesArea(Whole, other.Whole)) return false;
    for (int mine = 0; mine < Count; ++mine) {
        if (!Engine::SharesArea(Pieces[mine], other.Whole)) continue;
        for (int theirs = 0; theirs < other.Count; ++theirs) {
            if (Engine::SharesArea(Pieces[mine], other.Pieces[theirs])) return true;
        }
    }
    return false;
}

Batcher::~Batcher() {
    if (!_writers.empty()) TakeWriters();
}

void Batcher::Begin(const Bounds& view) {
    // What a worker still writes would land among the next vertices.
    if (!_writers.empty()) TakeWriters();
    _view = view;
    _state = {};
    _tint.reset();
    _carried.reset();
    // Revision 0 stands for no material, which agrees with the emptied state and tint: a
    // `SetState` without a material then returns early, with nothing to fold.
    _foldedRevision = 0;
    _clip.reset();
    _batches.clear();
    _extents.clear();
    _joins.clear();
    _ranges.clear();
    _settled = false;
    _clipChanged = false;
    _vertexCount = 0;
    _untinted = 0;
    _known.reset();
}

// Settling comes before the swap because it may still fold a tint into the old storage. The vertex
// count and the batches are gone on return, so a caller has to read them beforehand.
std::vector<Vertex> Batcher::HandOver(std::vector<Vertex> replacement) {
    Settle();
    if (!_writers.empty()) TakeWriters();
    std::swap(_vertices, replacement);
    Begin(_view);
    return replacement;
}

void Batcher::SetState(Texture* texture, Material* material, int pass) {
    _state.Picture = texture;
    _state.Look = material;
    _state.Pass = static_cast<std::uint8_t>(pass);
    // The promise of opaqueness ends here even when the material stays the same, so
    // `PromiseOpaque` has to follow `SetState`. It also judges by the tint that this call works
    // out.
    _state.Opaque = false;
    // The material of the state before, unchanged, gives the same tint and carried value: the quads of
    // both take them together, and its values need not be read again.
    const std::uint64_t revision = material ? material->Revision() : 0;
    if (revision == _foldedRevision) return;
    _foldedRevision = revision;
    // The quads already added still wait for the old tint, so they are folded before it is
    // dropped; otherwise they would take the new material's values.
    if (_tint || _carried) FoldTint();
    _tint.reset();
    _carried.reset();
    if (material && material->FoldsTint()) {
        const Color tint = material->Tint();
        // White would multiply each channel by 255 / 255 and change nothing. Leaving `_tint` empty
        // spares the folding.
        if (tint != Color::White()) _tint = Pixel::From(tint);
    }
    if (material && !material->GetShader().Carried().empty()) {
        Vector4 lanes(0);
        for (const CarriedProperty& carried : material->GetShader().Carried()) {
            const Vector4& value = material->Values()[carried.Index].Numbers;
            // A Float property fills its own lane and leaves the others as they are; one of
            // another kind sets all four.
            if (material->GetShader().Properties()[carried.Index].Kind == PropertyKind::Float)
                lanes[carried.Lane] = value.x;
            else lanes = value;
        }
        // Four 16-bit halves fill the 64 bits, the first lane in the lowest ones, so the copy
        // yields the lanes in order on a little-endian machine.
        const std::uint64_t halves = glm::packHalf4x16(lanes);
        _carried.emplace();
        std::memcpy(_carried->data(), &halves, sizeof halves);
    }
    // Without a tint before, nothing was folded and the mark may lie far back. Moving it here
    // keeps the new tint off the quads added earlier.
    _untinted = _vertexCount;
}

void Batcher::Folding::Into(std::span<Vertex> vertices) const {
    if (Tint) {
        const Pixel tint = *Tint;
        const auto scale = [](std::uint8_t channel, std::uint8_t by) {
            // Adding 127 rounds to the nearest value: 255 by 128 gives (32640 + 127) / 255 = 128.
            // The product is worked out as an int, so it cannot overflow a byte.
            return static_cast<std::uint8_t>((channel * by + 127) / 255);
        };
        for (Vertex& vertex : vertices) {
            Pixel& pixel = vertex.Tint;
            pixel = {scale(pixel.r, tint.r), scale(pixel.g, tint.g), scale(pixel.b, tint.b),
                     scale(pixel.a, tint.a)};
        }
    }
    if (Carried) {
        const std::array<std::uint16_t, 4> carried = *Carried;
        for (Vertex& vertex : vertices) vertex.Carried = carried;
    }
}

void Batcher::FoldTint() const {
    // Through a span of its own, which the writes cannot be taken to change.
    Folding{_tint, _carried}.Into({_vertices.data() + _untinted, _vertices.data() + _vertexCount});
    // Moving the mark on keeps a vertex from being multiplied by the tint twice.
    _untinted = _vertexCount;
}

void Batcher::Grow() {
    // Resizing can move the storage, and the tasks write through pointers into it.
    if (!_writers.empty()) TakeWriters();
    // The count already includes the quads being added, so doubling it leaves room for them and as
    // many again: a first quad in empty storage makes room for 8 vertices.
    _vertices.resize(_vertexCount * 2);
}

void Batcher::TakeWriters() const {
    // The workers outlive every batcher that a frame fills.
    if (WorkerPool* workers = WorkerPool::Find()) {
        for (WorkerPool::Ticket& writer : _writers) workers->Finish(writer);
    }
    // The corners now stand in the vertices themselves, so runs closed from here on read them
    // there and the arrays they came from are no longer needed.
    _writers.clear();
    _later.clear();
}

std::size_t Batcher::AddQuadsLater(std::size_t count, const Bounds& area, const Vector2* corners,
                                   std::size_t stride, Folding& folding, std::size_t cornerStride) {
    const std::size_t first = _vertexCount;
    AddQuads(count, area);
    // What came before has been folded; the task folds these, and what follows is folded here.
    folding = {_tint, _carried};
    // Skipping these vertices keeps `FoldTint` from writing where the task writes, and from
    // tinting them a second time.
    _untinted = _vertexCount;
    // An addition whose corners follow on in memory extends the last entry. With vertices 100 to
    // 120 at a stride of 32, the next corners must start 5 * 32 = 160 bytes after the entry's own.
    // Entries stay sorted by vertex, which the search in `CloseLast` relies on.
    if (!_later.empty() && _later.back().End == first &&
        _later.back().Corners + (first - _later.back().First) / 4 * _later.back().Stride ==
            reinterpret_cast<const std::byte*>(corners) &&
        _later.back().Stride == stride && _later.back().CornerStride == cornerStride) {
        _later.back().End = _vertexCount;
    } else {
        _later.push_back(
            {first, _vertexCount, reinterpret_cast<const std::byte*>(corners), stride, cornerStride});
    }
    return first;
}

void Batcher::CloseRun() {
    if (!_batches.empty() && _extents.back().End == 0) CloseLast();
    // Closing may remove the run, leaving a closed one of perhaps the same state at the back. The
    // flag sends the next `AddQuads` through `ChangeBatch`, which does not extend a closed run.
    _clipChanged = true;
}

void Batcher::Reserve(std::size_t count) {
    const std::size_t needed = _vertexCount + count * 4;
    if (needed <= _vertices.size()) return;
    if (!_writers.empty()) TakeWriters();
    _vertices.resize(std::max(needed, _vertices.size() * 2));
}

void Batcher::WrittenBy(WorkerPool::Ticket ticket) {
    _writers.push_back(ticket);
}

void Batcher::SetClip(std::optional<Bounds> clip) {
    // The flag stays set when a clip is changed and then put back before anything is added, but
    // `ChangeBatch` compares the clips themselves and goes on with the run.
    _clipChanged = _clipChanged || clip != _clip;
    _clip = clip;
}

void Batcher::ChangeBatch() {
    _clipChanged = false;
    // Settling sets `_clipChanged`, so the first addition after it comes through here and the
    // ranges are listed anew for the next reader.
    _settled = false;
    if (!_batches.empty() && _extents.back().End == 0 && _batches.back().Clip == _clip) {
        DrawState& last = _batches.back().State;
        if (DrawAlike(last, _state)) {
            // Taking over the newer state lets the quick comparison in `AddQuads` succeed for the
            // quads that follow, even when their material is another that looks the same.
            last = _state;
            return;
        }
        // Opaque quads go on in a blended run of the same look: blending them changes only what they cost,
        // which is less than a draw call of their own unless they cover much of the screen, and those come
        // first, where a run begins anyway.
        DrawState blended = _state;
        blended.Opaque = false;
        // The run keeps its blended state. The reverse does not hold: quads that need blending
        // cannot join an opaque run and begin one of their own.
        if (_state.Opaque && !last.Opaque && DrawAlike(last, blended)) return;
    }
    // `AddQuads` raises the vertex count after this returns, so the old run ends exactly where the
    // new one begins.
    if (!_batches.empty() && _extents.back().End == 0) CloseLast();
    _batches.push_back({_state, _clip, _vertexCount});
    // `_extents` runs parallel to `_batches`, entry for entry; an `End` of 0 marks the run as
    // open.
    _extents.push_back({});
}

void Batcher::CloseLast() const {
    const std::size_t last = _batches.size() - 1;
    Extent& closing = _extents[last];
    const Batch& batch = _batches[last];
    closing.End = _vertexCount;
    const Material* look = batch.State.Look;
    closing.Spreads = look && look->GetShader().Displaces();
    if (closing.End == batch.FirstVertex) return;
    closing.Area = {};
    // Where a worker writes the vertices, their corners are read where the worker reads them.
    const auto own = [this](std::size_t first) {
        return std::array{_vertices[first].Position, _vertices[first + 1].Position,
                          _vertices[first + 2].Position, _vertices[first + 3].Position};
    };
    // Finds the first entry that ends beyond the start of the run. If that one begins at or after
    // the run's end, no corners of this run lie elsewhere.
    auto later = std::ranges::upper_bound(_later, batch.FirstVertex, {}, &Later::End);
    if (later == _later.end() || later->First >= closing.End) {
        closing.Area = CoverOf(batch.FirstVertex, closing.End, own);
    } else {
        // `CoverOf` asks for quads in ascending order, so `later` need only move forward. A run
        // may mix both kinds, and quads outside the entries are read from the vertices.
        closing.Area = CoverOf(batch.FirstVertex, closing.End, [&](std::size_t first) {
            while (later != _later.end() && later->End <= first) ++later;
            if (later == _later.end() || first < later->First) return own(first);
            const std::byte* corners = later->Corners + (first - later->First) / 4 * later->Stride;
            const auto corner = [&](std::size_t index) {
                Vector2 place;
                std::memcpy(&place, corners + index * later->CornerStride, sizeof place);
                return place;
            };
            return std::array{corner(0), corner(1), corner(2), corner(3)};
        });
    }

    // Marks and what reads them keep their places.
    if (closing.Spreads || batch.State.Mask != Masking::None) return;
    // The earliest run that it can reach leaves the later ones free for what follows, as when parts of
    // several figures that stand apart alternate between two looks.
    const std::size_t stop = last > LookBack ? last - LookBack : 0;
    std::optional<std::size_t> target;
    // With 30 runs before this one, the search goes from index 29 down to 6, which is `LookBack`
    // runs.
    for (std::size_t earlier = last; earlier-- > stop;) {
        const Batch& candidate = _batches[earlier];
        const Extent& between = _extents[earlier];
        // A run is considered before it is tested as an obstacle: one that overlaps may still take
        // these quads, since they are drawn after its own, but nothing earlier can be reached past
        // it.
        if (candidate.Clip == batch.Clip && candidate.State.Mask == Masking::None &&
            DrawAlike(candidate.State, batch.State)) {
            target = earlier;
        }
        if (between.Spreads || between.Area.SharesArea(closing.Area)) break;
    }
    if (!target) return;
    Extent& into = _extents[*target];
    // No vertex moves; the join just records which range the earlier run draws as well. Its cover
    // then grows, so that later runs are tested against these quads too.
    _joins.push_back({*target, batch.FirstVertex, closing.End});
    for (int piece = 0; piece < closing.Area.Count; ++piece) into.Area.Add(closing.Area.Pieces[piece]);
    // `closing` and `batch` refer to the entries removed here, so whatever needs them comes
    // before.
    _batches.pop_back();
    _extents.pop_back();
}

template <typename CornersAt>
Batcher::Cover Batcher::CoverOf(std::size_t first, std::size_t end, CornersAt cornersAt) const {
    Cover cover;
    // A run of many quads (a backdrop, a pool, the glows of all the shots) spreads wide anyway, and
    // one rectangle about it spares the frame the work of finding its pieces.
    constexpr std::size_t FewQuads = 32;
    if (end - first > FewQuads * 4) {
        // What was added with its bounds is not read back.
        const bool known = _known && _known->First >= first && _known->End <= end;
        // Where nothing is known, the first corner is taken twice, which changes nothing.
        Bounds area = known ? _known->Area : Bounds{cornersAt(first)[0], cornersAt(first)[0]};
        Vector2 low = area.min;
        Vector2 high = area.max;
        const auto take = [&](std::size_t from, std::size_t to) {
            for (std::size_t quad = from; quad < to; quad += 4) {
                for (const Vector2 corner : cornersAt(quad)) {
                    low = glm::min(low, corner);
                    high = glm::max(high, corner);
                }
            }
        };
        take(first, known ? _known->First : end);
        if (known) take(_known->End, end);
        cover.Add({low, high});
    } else {
        for (std::size_t quad = first; quad < end; quad += 4) {
            const std::array<Vector2, 4> corners = cornersAt(quad);
            Bounds area{corners[0], corners[0]};
            for (std::size_t corner = 1; corner < 4; ++corner) area = area.Including(corners[corner]);
            cover.Add(area);
        }
    }
    return cover;
}

void Batcher::Settle() const {
    if (_settled) return;
    if (_tint || _carried) FoldTint();
    if (!_batches.empty() && _extents.back().End == 0) CloseLast();
    _clipChanged = true;
    _ranges.clear();
    const auto add = [&](std::size_t first, std::size_t end) {
        if (first == end) return;
        // A run given to the one just before it continues it.
        if (!_ranges.empty() && _ranges.back().End == first) _ranges.back().End = end;
        else _ranges.push_back({first, end});
    };
    // Each run lists its own vertices first, then those given to it in the order they were closed.
    // Just an open last run is ever removed, so the indices held by the joins stay valid.
    for (std::size_t index = 0; index < _batches.size(); ++index) {
        Batch& batch = _batches[index];
        batch.FirstRange = _ranges.size();
        // Ranges of one run never continue those of the run before.
        _ranges.push_back({batch.FirstVertex, _extents[index].End});
        for (const Join& join : _joins) {
            if (join.Batch == index) add(join.First, join.End);
        }
        batch.Ranges = _ranges.size() - batch.FirstRange;
    }
    _settled = true;
}

std::span<Vertex> Batcher::AddQuads(std::size_t count, const Bounds& area) {
    const std::span<Vertex> quads = AddQuads(count);
    Bounded(count, area);
    return quads;
}

void Batcher::Bounded(std::size_t count, const Bounds& area) {
    if (count == 0 || count * 4 > _vertexCount || _batches.empty()) return;
    const std::size_t first = _vertexCount - count * 4;
    // Refuses quads that reach back before the last run, or whose run is closed and measured
    // already.
    if (first < _batches.back().FirstVertex || _extents.back().End != 0) return;
    // Those that follow on from the last, in the same run, join them.
    if (_known && _known->End == first && _known->First >= _batches.back().FirstVertex) {
        _known->End = _vertexCount;
        _known->Area = {glm::min(_known->Area.min, area.min), glm::max(_known->Area.max, area.max)};
    } else {
        // One stretch is remembered at a time. Forgetting the one before costs no more than
        // reading its corners back.
        _known = Known{first, _vertexCount, area};
    }
}

void Batcher::AddQuad(const Transform& transform, const Bounds& area, const Bounds& uv, Pixel tint) {
    PlaceQuad(AddQuads(1), transform, area, uv, tint);
}

void Batcher::PlaceQuad(std::span<Vertex> quad, const Transform& transform, const Bounds& area,
                        const Bounds& uv, Pixel tint) {
    constexpr std::uint16_t One = Vertex::LocalOne;
    const Vector2 origin(transform.Origin);
    // The corners share these four sums and products; the quad runs from the minimum corner along
    // X, then along Y, and back.
    const Vector2 left = origin + transform.AxisX * area.min.x;
    const Vector2 right = origin + transform.AxisX * area.max.x;
    const Vector2 bottom = transform.AxisY * area.min.y;
    const Vector2 top = transform.AxisY * area.max.y;
    quad[0] = {left + bottom, uv.min, tint, 0, 0};
    quad[1] = {right + bottom, {uv.max.x, uv.min.y}, tint, One, 0};
    quad[2] = {right + top, uv.max, tint, One, One};
    quad[3] = {left + top, {uv.min.x, uv.max.y}, tint, 0, One};
}

void Batcher::AddTriangle(const Vertex& first, const Vertex& second, const Vertex& third) {
    PlaceTriangle(AddQuads(1), first, second, third);
}

void Batcher::CutAxis(float length, float texels, float nearBorder, float farBorder, Stretch stretch,
                      std::vector<Strip>& strips) {
    constexpr float MaxRepeats = 256;
    // When the borders need more than the length, they set the scale: 8 and 8 texels in a room of
    // 10 take half each, and no middle is left.
    const float perTexel = 1 / std::max(length, nearBorder + farBorder);
    const float middleFrom = nearBorder * perTexel;
    const float middleTo = 1 - farBorder * perTexel;
    const float middleTexels = texels - nearBorder - farBorder;
    const float repeats = (middleTo - middleFrom) / (middleTexels * perTexel);

    strips.clear();
    if (nearBorder > 0) strips.push_back({0, middleFrom, 0, nearBorder});
    // A middle without texels makes `repeats` infinite or not a number, which fails this test, so
    // it is not tiled.
    if (stretch == Stretch::Tiled && repeats <= MaxRepeats) {
        // For a length of 100, 32 texels and borders of 8, the middle runs from 0.08 to 0.92 in
        // steps of 0.16: five whole tiles, then one cut to texels 8 to 12. The small slack keeps
        // rounding from adding a sliver at the end.
        for (float from = middleFrom; from < middleTo - 1e-5f; from = strips.back().To) {
            const float to = std::min(from + middleTexels * perTexel, middleTo);
            strips.push_back({from, to, nearBorder, nearBorder + (to - from) / perTexel});
        }
    } else if (middleTo > middleFrom) {
        strips.push_back({middleFrom, middleTo, nearBorder, texels - farBorder});
    }
    if (farBorder > 0) strips.push_back({middleTo, 1, texels - farBorder, texels});
}

void Batcher::AddStretched(const Transform& transform, const Bounds& area, const Sprite& sprite,
                           Stretch stretch, float texelSize, Pixel tint, std::vector<Vertex>* keep) {
    const SpriteLayout& layout = sprite.Layout();
    const SpriteBorder& border = layout.Border;
    const Vector2 room = glm::abs(area.Size()) / texelSize;
    // Written as a negation so that a room that is not a number is turned away as well as an empty
    // one.
    if (!(room.x > 0 && room.y > 0)) return;

    const Vector2 texels = layout.Area.Size();
    const auto corner = [&](Vector2 fraction, Vector2 texel) {
        return Vertex{transform.Apply(area.min + area.Size() * fraction),
                      sprite.Uv().min + sprite.Uv().Size() * texel / texels, tint,
                      Vertex::LocalOf(fraction.x), Vertex::LocalOf(fraction.y)};
    };
    CutAxis(room.x, texels.x, border.Left, border.Right, stretch, _columns);
    CutAxis(room.y, texels.y, border.Bottom, border.Top, stretch, _rows);
    for (const Strip& row : _rows) {
        for (const Strip& column : _columns) {
            // One quad at a time, since the span from `AddQuads` holds only until the next
            // addition.
            const std::span<Vertex> quad = AddQuads(1);
            quad[0] = corner({column.From, row.From}, {column.FirstTexel, row.FirstTexel});
            quad[1] = corner({column.To, row.From}, {column.LastTexel, row.FirstTexel});
            quad[2] = corner({column.To, row.To}, {column.LastTexel, row.LastTexel});
            quad[3] = corner({column.From, row.To}, {column.FirstTexel, row.LastTexel});
            // Copied before the material's tint is folded in, so quads added again from `keep` are
            // tinted once, by the material set at that time.
            if (keep) keep->insert(keep->end(), quad.begin(), quad.end());
        }
    }
}

} // namespace Saltwake::Engine
