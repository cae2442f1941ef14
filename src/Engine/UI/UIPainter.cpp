#include "Engine/UI/UIPainter.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Text/TextBlock.h"
#include "Engine/UI/Mask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Saltwake::Engine {

namespace {

/// A quad cut by four edges has at most eight corners.
struct Polygon {
    std::array<Vertex, 12> Corners;
    size_t Count = 0;

    void Add(const Vertex& corner) {
        if (Count < Corners.size()) Corners[Count++] = corner;
    }
};

/// Keeps the side on which `sign * (position - limit)` is not negative.
Polygon Cut(const Polygon& polygon, int axis, float limit, float sign) {
    Polygon kept;
    for (size_t i = 0; i < polygon.Count; ++i) {
        const Vertex& from = polygon.Corners[i];
        const Vertex& to = polygon.Corners[(i + 1) % polygon.Count];
        const float fromDepth = sign * (from.Position[axis] - limit);
        const float toDepth = sign * (to.Position[axis] - limit);
        if (fromDepth >= 0) kept.Add(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.Add({Math::Lerp(from.Position, to.Position, t), Math::Lerp(from.Uv, to.Uv, t), from.Tint});
    }
    return kept;
}

Bounds AreaOf(std::span<const Vertex> vertices) {
    Bounds area{vertices[0].Position, vertices[0].Position};
    for (const Vertex& vertex : vertices) area = area.Including(vertex.Position);
    return area;
}

/// Tells shaders where each vertex lies within `area`.
void SetLocalPlaces(std::span<Vertex> vertices, const Transform& transform, const Bounds& area) {
    const Transform toLocal = transform.Inverse();
    for (Vertex& vertex : vertices) {
        const Vector2 place = (toLocal.Apply(vertex.Position) - area.min) / area.Size();
        vertex.LocalX = static_cast<uint16_t>(Math::Clamp01(place.x) * Vertex::LocalOne);
        vertex.LocalY = static_cast<uint16_t>(Math::Clamp01(place.y) * Vertex::LocalOne);
    }
}

/// Materials that draw alike, their tints and carried values included: the batcher folds only the first
/// one's.
bool SameLook(const Material* one, const Material* other) {
    if (one == other) return true;
    if (!one || !other || !one->LooksLike(*other)) return false;
    for (const CarriedProperty& carried : one->GetShader().Carried()) {
        if (one->Values()[carried.Index].Numbers != other->Values()[carried.Index].Numbers) return false;
    }
    return !one->FoldsTint() || one->Tint() == other->Tint();
}

Pixel Multiply(Pixel pixel, Color premultiplied) {
    return Pixel::From(pixel.ToColor() * premultiplied);
}

/// `std::floor` without the call into the maths library, which it is on the processors that the
/// game is built for.
float Floor(float value) {
    constexpr float Whole = 8388608; // 2^23: from here on every float is a whole number
    if (!(std::abs(value) < Whole)) return value;
    const auto truncated = static_cast<float>(static_cast<std::int32_t>(value));
    return truncated > value ? truncated - 1 : truncated;
}

} // namespace

UIPainter::~UIPainter() {
    WaitForHanding();
}

void UIPainter::BeginElement(const UIRect& rect, const UIContext& context, Surface surface) {
    BeginElement(rect.GetSceneObject().WorldTransform(), rect.Area(), context, surface);
}

void UIPainter::BeginElement(const Transform& transform, const Bounds& area, const UIContext& context,
                             Surface surface) {
    TakeBack();
    EndRun();
    _transform = transform;
    _transform.Origin += Vector3(context.Nudge, 0);
    _area = area;
    _context = context;
    _surface = surface;
    _material = nullptr;
    _isAdditive = false;
    // Whatever is being scaled or turned would tremble if its corners jumped from pixel to pixel.
    const Vector2 resting{surface.RestingDensity, 0};
    _snapsToPixels = surface.IsScreen && glm::distance(transform.AxisX, resting) < 1e-4f &&
                     glm::distance(transform.AxisY, {resting.y, resting.x}) < 1e-4f;
}

Vector2 UIPainter::ToWorld(Vector2 point) const {
    const Vector2 world = _transform.Apply(point);
    // Centred things often lie on half pixels; the bias keeps rounding errors from deciding.
    if (!_snapsToPixels) return world;
    return {Floor(world.x + 0.51f), Floor(world.y + 0.51f)};
}

Pixel UIPainter::ToPixel(Color color) const {
    Pixel pixel = Pixel::Premultiplied(color * _context.Tint);
    if (_isAdditive) pixel.a = 0;
    return pixel;
}

void UIPainter::DrawQuad(Texture* texture, const Bounds& area, const Bounds& uv, Color color) {
    const Pixel tint = ToPixel(color);
    if (tint != Pixel()) EmitQuad(texture, area, uv, tint);
}

void UIPainter::EmitQuad(Texture* texture, const Bounds& area, const Bounds& uv, Pixel tint) {
    Emit(texture, {Vertex{ToWorld(area.min), uv.min, tint},
                   Vertex{ToWorld({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, tint},
                   Vertex{ToWorld(area.max), uv.max, tint},
                   Vertex{ToWorld({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, tint}});
}

void UIPainter::DrawShape(Texture* texture, std::span<const Point> points, Color color) {
    const Pixel tint = ToPixel(color);
    if (tint == Pixel()) return;
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        const Point& point = points[std::min(i, points.size() - 1)];
        quad[i] = {ToWorld(point.Position), point.Uv, tint};
    }
    Emit(texture, quad);
}

void UIPainter::DrawSprite(const Sprite& sprite, const Bounds& area, Color color,
                           std::optional<Bounds> crop) {
    const Pixel tint = ToPixel(color);
    if (tint == Pixel()) return;
    const SpriteLayout& layout = sprite.Layout();
    const Vector2 low{layout.Border.Left, layout.Border.Bottom};
    const Vector2 high{layout.Border.Right, layout.Border.Top};
    // A border that does not fit shrinks on both axes, so that round corners stay round.
    const Vector2 fitting = area.Size() / glm::max(low + high, 1e-3f);
    const float texelSize = std::min({1 / layout.Density, fitting.x, fitting.y});
    const Bounds& uv = sprite.Uv();
    const Vector2 texelUv = uv.Size() / layout.Area.Size();

    const Vector2 edges[] = {area.min, area.min + low * texelSize, area.max - high * texelSize, area.max};
    const Vector2 uvEdges[] = {uv.min, uv.min + low * texelUv, uv.max - high * texelUv, uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Bounds slice{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            const Bounds shown = crop ? slice.Intersection(*crop) : slice;
            if (shown.Width() <= 0 || shown.Height() <= 0) continue;

            const Bounds sliceUv{{uvEdges[column].x, uvEdges[row].y},
                                 {uvEdges[column + 1].x, uvEdges[row + 1].y}};
            const auto uvAt = [&](Vector2 point) {
                return sliceUv.min + (point - slice.min) / slice.Size() * sliceUv.Size();
            };
            EmitQuad(&sprite.GetTexture(), shown, {uvAt(shown.min), uvAt(shown.max)}, tint);
        }
    }
}

void UIPainter::DrawText(TextBlock& text, const Bounds& box, Color color, int visibleCharacters) {
    const float density = glm::length(_transform.AxisY) * _surface.PixelsPerUnit;
    if (!(density > 0)) return;
    text.SetBox(box.Size());

    // Glyphs lie on whole pixels from the corner, so the corner is snapped once for all of them.
    Vector2 corner{box.min.x, box.max.y};
    if (_snapsToPixels) corner = _transform.Inverse().Apply(ToWorld(corner));
    for (const TextQuad& quad : text.Quads(TextBlock::SteppedDensity(_surface.RestingDensity, density))) {
        if (visibleCharacters >= 0 && quad.Character >= visibleCharacters) continue;
        DrawQuad(quad.Page, {quad.Area.min + corner, quad.Area.max + corner}, quad.Uv, quad.ColorFor(color));
    }
}

void UIPainter::DrawBatches(const Batcher& batcher) {
    const Color tint = (_context.Tint * _context.Tint.a).WithAlpha(_context.Tint.a);
    const auto vertices = batcher.Vertices();
    for (const Batcher::Batch& batch : batcher.Batches()) {
        _material = batch.State.Look;
        for (const Batcher::VertexRange& range : batcher.RangesOf(batch)) {
            for (size_t first = range.First; first < range.End; first += 4) {
                std::array<Vertex, 4> quad;
                std::ranges::copy(vertices.subspan(first, 4), quad.begin());
                for (Vertex& vertex : quad) vertex.Tint = Multiply(vertex.Tint, tint);
                Emit(batch.State.Picture, quad);
            }
        }
    }
}

void UIPainter::Emit(Texture* texture, const std::array<Vertex, 4>& quad) {
    Material* look = _context.AlphaMask ? _context.AlphaMask->GetMaterial() : _material;
    if (texture != _run.Picture || look != _run.Look) {
        EndRun();
        // A window may show any picture of the interface at any moment, with no time to read it again.
        if (texture && !texture->KeepsReady()) texture->SetKeepsReady(true);
        _run.Picture = texture;
        _run.Look = look;
    }
    if (_context.Clip) {
        const Bounds area = AreaOf(quad);
        if (!_context.Clip->Overlaps(area)) return;
        if (_context.Clip->Intersection(area) != area) return EmitClipped(quad);
    }
    _painted.insert(_painted.end(), quad.begin(), quad.end());
}

void UIPainter::EmitClipped(const std::array<Vertex, 4>& quad) {
    Polygon polygon;
    for (const Vertex& corner : quad) polygon.Add(corner);
    for (const int axis : {0, 1}) {
        polygon = Cut(Cut(polygon, axis, _context.Clip->min[axis], 1), axis, _context.Clip->max[axis], -1);
    }
    const auto& corners = polygon.Corners;
    for (size_t i = 1; i + 1 < polygon.Count; i += 2) {
        const Vertex& last = corners[std::min(i + 2, polygon.Count - 1)];
        _painted.insert(_painted.end(), {corners[0], corners[i], corners[i + 1], last});
    }
}

void UIPainter::EndRun() {
    if (_run.First == _painted.size()) return;
    const std::span vertices = std::span(_painted).subspan(_run.First);
    if (_context.AlphaMask) {
        const UIRect& frame = _context.AlphaMask->GetRect();
        SetLocalPlaces(vertices, frame.GetSceneObject().WorldTransform(), frame.Area());
    } else if (_run.Look) {
        SetLocalPlaces(vertices, _transform, _area);
    }

    Lay(_run.Picture, _run.Look,
        {&_painted, static_cast<std::uint32_t>(_run.First), static_cast<std::uint32_t>(vertices.size()),
         AreaOf(vertices)});
    _run.First = _painted.size();
}

void UIPainter::Lay(Texture* picture, Material* look, const Piece& piece) {
    const Bounds& area = piece.Area;
    if (_recording) {
        const auto from = piece.From->begin() + piece.First;
        _recording->Runs.push_back(
            {picture, look, static_cast<std::uint32_t>(_recording->Vertices.size()), piece.Count, area});
        _recording->Vertices.insert(_recording->Vertices.end(), from, from + piece.Count);
    }
    Layer& layer = FindLayer(picture, look, area);
    // What follows on from the piece before it joins it.
    if (Piece* last = layer.Pieces.empty() ? nullptr : &layer.Pieces.back();
        last && last->From == piece.From && last->First + last->Count == piece.First) {
        last->Count += piece.Count;
        last->Area = {glm::min(last->Area.min, area.min), glm::max(last->Area.max, area.max)};
    } else {
        layer.Pieces.push_back(piece);
    }
    layer.VertexCount += piece.Count;
    layer.Areas.push_back(area);
    layer.Extent = {glm::min(layer.Extent.min, area.min), glm::max(layer.Extent.max, area.max)};
}

UIPainter::Layer& UIPainter::FindLayer(Texture* picture, Material* look, const Bounds& area) {
    // The earliest layer that nothing after it keeps the run from: cards of a row whose parts take
    // turns between two textures then share two layers, not two a card.
    const auto blocks = [&](const Layer& layer) {
        const auto overlaps = [&](const Bounds& other) { return SharesArea(other, area); };
        return SharesArea(layer.Extent, area) && std::ranges::any_of(layer.Areas, overlaps);
    };
    // Only a layer of the run's picture can take it: the walk back ends at the first of those, and none
    // is walked when no layer has it. Most runs then weigh the areas of a layer or two, not of all.
    const std::span layers = std::span(_layers).first(_layerCount);
    const auto first = std::ranges::find(layers, picture, &Layer::Picture);
    Layer* found = nullptr;
    for (auto layer = layers.end(); layer != first;) {
        --layer;
        if (layer->Picture == picture && SameLook(layer->Look, look)) found = &*layer;
        if (layer == first || blocks(*layer)) break;
    }
    if (found) return *found;
    if (_layerCount == _layers.size()) _layers.emplace_back();
    Layer& layer = _layers[_layerCount++];
    layer.Picture = picture;
    layer.Look = look;
    layer.Extent = area;
    return layer;
}

void UIPainter::Detach(const std::vector<Vertex>& source) {
    for (Layer& layer : std::span(_layers).first(_layerCount)) {
        for (Piece& piece : layer.Pieces) {
            if (piece.From != &source) continue;
            const auto from = source.begin() + piece.First;
            piece = {&_painted, static_cast<std::uint32_t>(_painted.size()), piece.Count, piece.Area};
            _painted.insert(_painted.end(), from, from + piece.Count);
        }
    }
    _run.First = _painted.size();
}

void UIPainter::BeginRecording(PaintRecord& record) {
    TakeBack();
    EndRun();
    // A record laid again earlier in this painting is still read from where it lies.
    Detach(record.Vertices);
    record.Runs.clear();
    record.Vertices.clear();
    record.IsWhole = false;
    _recording = &record;
}

void UIPainter::EndRecording() {
    TakeBack();
    EndRun();
    if (_recording) _recording->IsWhole = true;
    _recording = nullptr;
}

void UIPainter::Replay(const PaintRecord& record) {
    TakeBack();
    EndRun();
    // What is being written down takes a copy, as it may outlive the record laid.
    for (const PaintRecord::Run& run : record.Runs)
        Lay(run.Picture, run.Look, {&record.Vertices, run.First, run.Count, run.Area});
}

void UIPainter::Discard() {
    WaitForHanding();
    _handedLater = false;
    for (Layer& layer : std::span(_layers).first(std::exchange(_layerCount, 0))) {
        layer.Pieces.clear();
        layer.VertexCount = 0;
        layer.Areas.clear();
    }
    _painted.clear();
    _run.First = 0;
    _recording = nullptr;
}

void UIPainter::Flush(Batcher& batcher) {
    TakeBack();
    EndRun();
    _recording = nullptr;
    for (const Layer& layer : std::span(_layers).first(_layerCount)) {
        batcher.SetState(layer.Picture, layer.Look);
        Vertex* into = batcher.AddQuads(layer.VertexCount / 4).data();
        for (const Piece& piece : layer.Pieces) {
            const auto from = piece.From->begin() + piece.First;
            into = std::copy(from, from + piece.Count, into);
        }
    }
    Discard();
}

void UIPainter::FlushLater(Batcher& batcher) {
    TakeBack();
    WorkerPool* workers = WorkerPool::Find();
    if (!workers || workers->Threads() == 0) return Flush(batcher);
    EndRun();
    _recording = nullptr;
    const std::span layers = std::span(_layers).first(_layerCount);
    std::size_t vertices = 0;
    for (const Layer& layer : layers) vertices += layer.VertexCount;
    if (vertices == 0) return Discard();
    // The room for all of them first, so that none of it moves before the task is queued.
    batcher.Reserve(vertices / 4);
    for (Layer& layer : layers) {
        batcher.SetState(layer.Picture, layer.Look);
        for (Piece& piece : layer.Pieces) {
            const Vertex& first = (*piece.From)[piece.First];
            piece.Into = batcher.AddQuadsLater(piece.Count / 4, piece.Area, &first.Position,
                                               4 * sizeof(Vertex), layer.Folds, sizeof(Vertex));
        }
    }
    // The batcher reads the corners where they lie until their run is closed: closed now, it reads none
    // of them once the task has run and this painter paints again.
    batcher.CloseRun();
    _handedTo = batcher.VerticesFrom(0);
    _handedLater = true;
    // Weighed by the vertices, so that a HUD of a few thousand goes to a worker at once.
    _handing = workers->Queue(&UIPainter::WriteHanded, this, static_cast<int>(vertices));
    batcher.WrittenBy(_handing);
}

void UIPainter::WaitForHanding() {
    if (!_handing) return;
    // Without the workers, every task has run by now.
    if (WorkerPool* workers = WorkerPool::Find()) workers->Finish(_handing);
    _handing = {};
}

void UIPainter::WriteHanded(void* painter) {
    const UIPainter& self = *static_cast<const UIPainter*>(painter);
    for (const Layer& layer : std::span(self._layers).first(self._layerCount)) {
        const bool folds = layer.Folds.Tint || layer.Folds.Carried;
        for (const Piece& piece : layer.Pieces) {
            Vertex* const into = self._handedTo + piece.Into;
            std::copy_n(piece.From->data() + piece.First, piece.Count, into);
            if (folds) layer.Folds.Into({into, piece.Count});
        }
    }
}

} // namespace Saltwake::Engine
