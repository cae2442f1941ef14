#pragma once

#include "Base/Object.h"
#include "Engine/Render/Batcher.h"
#include "Engine/UI/UIContext.h"

namespace Saltwake::Engine {

class TextBlock;
class UIRect;

/// What a part of the UI painted, run by run as the painter laid it, to be laid again as it was.
struct PaintRecord {
    struct Run {
        Texture* Picture = nullptr;
        Material* Look = nullptr;
        std::uint32_t First = 0;
        std::uint32_t Count = 0;
        Bounds Area;
    };

    std::vector<Run> Runs;
    std::vector<Vertex> Vertices;
    /// Whatever its paint was read from, besides the objects below it, when it was painted.
    struct Key {
        UIContext Context;
        const void* Root = nullptr;
        float RestingDensity = 0;
        int LanguageRevision = 0;
        int GlyphGeneration = 0;

        bool operator==(const Key&) const = default;
    } From;
    /// It holds all that was painted with `From`.
    bool IsWhole = false;
    /// Its panel had changed when it was last listed.
    bool Changing = false;
};

/// Turns what elements paint, in their own space, into tinted and clipped quads in the world.
/// Shapes that do not overlap may change places, so that a list of icons and labels takes two draw
/// calls and not two for each row.
class UIPainter {
public:
    UIPainter() = default;
    UIPainter(const UIPainter&) = delete;
    UIPainter& operator=(const UIPainter&) = delete;
    /// Waits for what the workers copy out of it.
    ~UIPainter();

    /// How the surface that is painted on relates to the screen.
    struct Surface {
        /// Pixels per world unit.
        float PixelsPerUnit = 1;
        /// Pixels per unit of a rectangle that nothing scales.
        float RestingDensity = 1;
        /// World units are the pixels themselves.
        bool IsScreen = true;
    };

    /// A point of a shape, in the element's space.
    struct Point {
        Vector2 Position;
        Vector2 Uv;
    };

    void BeginElement(const UIRect& rect, const UIContext& context, Surface surface);
    void BeginElement(const Transform& transform, const Bounds& area, const UIContext& context,
                      Surface surface);

    /// These two hold until the next element. Null is the plain material.
    void SetMaterial(Material* material) { _material = material; }
    /// What follows adds its light and hides nothing.
    void SetAdditive() { _isAdditive = true; }

    /// Null is plain white.
    void DrawQuad(Texture* texture, const Bounds& area, const Bounds& uv, Color color);
    /// Up to four points around a convex shape.
    void DrawShape(Texture* texture, std::span<const Point> points, Color color);
    /// Stretches the sprite over `area`, its border keeping its size, and leaves out whatever lies
    /// outside `crop`.
    void DrawSprite(const Sprite& sprite, const Bounds& area, Color color, std::optional<Bounds> crop = {});
    void DrawText(TextBlock& text, const Bounds& box, Color color, int visibleCharacters = -1);
    /// Takes over quads that are in the world already.
    void DrawBatches(const Batcher& batcher);

    /// Hands over everything that was painted since the last time.
    void Flush(Batcher& batcher);
    /// The same, but a task of the workers copies the quads into the batcher's room for them while the
    /// caller goes on: until the batcher takes the task back, nothing that was painted or laid again may
    /// change, and so this painter paints nothing else until then (the next painting waits for the task).
    /// It closes the batcher's run, so that what it paints after the task has run, before the batcher
    /// begins again, cannot be taken for what it handed over.
    void FlushLater(Batcher& batcher);
    /// Forgets what was painted since the last time: what a painting cut short left.
    void Discard();

    /// What is painted from here on is also written down, until `EndRecording`.
    void BeginRecording(PaintRecord& record);
    void EndRecording();
    /// Lays again what was written down, as if it were painted now: a record being written takes it too.
    void Replay(const PaintRecord& record);

private:
    /// Vertices that a layer draws from where they lie: the painter's own, or those of a record that is
    /// laid again, so that none is copied before the batcher takes them.
    struct Piece {
        const std::vector<Vertex>* From = nullptr;
        std::uint32_t First = 0;
        std::uint32_t Count = 0;
        /// What its quads cover.
        Bounds Area;
        /// Where a task of the workers copies it among the batcher's vertices.
        std::size_t Into = 0;
    };
    /// Quads that share a draw call, with the areas that they cover.
    struct Layer {
        Texture* Picture = nullptr;
        Material* Look = nullptr;
        std::vector<Piece> Pieces;
        std::size_t VertexCount = 0;
        std::vector<Bounds> Areas;
        /// All of `Areas` together.
        Bounds Extent;
        /// What its material folds into the vertices that a task copies.
        Batcher::Folding Folds;
    };
    /// The present element's quads, until its texture or material changes: those of `_painted` from
    /// `First`.
    struct Run {
        Texture* Picture = nullptr;
        Material* Look = nullptr;
        std::size_t First = 0;
    };

    Vector2 ToWorld(Vector2 point) const;
    Pixel ToPixel(Color color) const;
    /// `tint` is already the context's.
    void EmitQuad(Texture* texture, const Bounds& area, const Bounds& uv, Pixel tint);
    void Emit(Texture* texture, const std::array<Vertex, 4>& quad);
    void EmitClipped(const std::array<Vertex, 4>& quad);
    void EndRun();
    void Lay(Texture* picture, Material* look, const Piece& piece);
    Layer& FindLayer(Texture* picture, Material* look, const Bounds& area);
    /// Copies what the layers take from `source` among the painter's own vertices, before it changes.
    void Detach(const std::vector<Vertex>& source);
    /// Once what was handed over later has been copied, forgets it.
    void TakeBack() {
        if (_handedLater) Discard();
    }
    /// Until the task that copies what was handed over has run.
    void WaitForHanding();
    static void WriteHanded(void* painter);

    Transform _transform;
    Bounds _area;
    UIContext _context;
    Surface _surface;
    Material* _material = nullptr;
    bool _isAdditive = false;
    bool _snapsToPixels = false;

    Run _run;
    /// What was painted since the last flush, run after run; kept from frame to frame.
    std::vector<Vertex> _painted;
    /// Only the first `_layerCount` are in use; the others keep their memory.
    std::vector<Layer> _layers;
    size_t _layerCount = 0;
    PaintRecord* _recording = nullptr;
    /// The layers were handed over to a task of the workers, which writes them from `_handedTo` on.
    bool _handedLater = false;
    Vertex* _handedTo = nullptr;
    WorkerPool::Ticket _handing;
};

} // namespace Saltwake::Engine
