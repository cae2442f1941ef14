#pragma once

#include "Base/Object.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/GpuName.h"
#include "Engine/Render/ShaderProgram.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Saltwake::Engine {

class DrawingThread;
class RenderTexture;
class Window;

struct FrameStatistics {
    int DrawCalls = 0;
    int Quads = 0;
    /// Processor time that the drawing thread spent in the driver on the frame before, which it drew while
    /// this one was recorded: with a software driver, that is the vertex and set-up work that a graphics card
    /// would do, and the copies of textures into its memory. The thread that records makes no call into the
    /// driver.
    double DrawingSeconds = 0;
};

/// One draw call as it was made: what a frame's calls are told apart by, and where they lie.
struct DrawCallRecord {
    /// The texture's address or name, or its size for one made in code.
    std::string Picture;
    /// The material's shader.
    std::string Look;
    int Pass = 0;
    Masking Mask = Masking::None;
    bool Clipped = false;
    int Quads = 0;
    /// In the space of the vertices.
    Bounds Area;
};

/// Where a batcher's quads go, and the light that they get.
struct DrawSetup {
    /// Null for the screen.
    RenderTexture* Target = nullptr;
    /// Maps the square from -1 to 1, the whole target, to the space of the vertices.
    Transform ViewToWorld;
    Color GlobalLight = Color::White();
    /// Null when no lamp is in view.
    Texture* LightMap = nullptr;
};

/// Turns batches into OpenGL ES 3 calls, which a thread of its own makes: it takes the window's context for
/// its life, and records each call with what the call reads at the moment it is asked for. Each call leaves
/// behind no state that a later call depends on.
class Gpu {
public:
    explicit Gpu(Window& window);
    ~Gpu();

    /// A null target is the screen. The colour is stored as it is given.
    void Clear(RenderTexture* target, Color color);
    /// Takes the batcher's quads, and leaves it empty.
    void Draw(Batcher& batcher, const DrawSetup& setup);
    /// Covers the target with one pass of a material.
    void Fill(RenderTexture* target, Texture* source, Material& material, int pass);
    /// Stretches a texture over the target.
    void Copy(RenderTexture* target, Texture& source);
    /// Copies a block of texels, which lies within both textures.
    void CopyTexels(Texture& source, Vector2Int from, Vector2Int size, Texture& target, Vector2Int to);
    Bitmap ReadScreen();
    /// Waits until all that was asked for has been drawn.
    void Finish();
    /// Hands what was asked for to the drawing thread, to be handed to the driver to be drawn, without
    /// waiting for it.
    void Flush();
    /// Ends a frame: once the frame before has been drawn, hands over what was asked for since, the present
    /// included. Where nothing shows the frames, the drawing thread then hands the frame to the driver and
    /// waits until the driver has drawn the one before, so that the driver rasterises one frame while the
    /// next is set up, and frames do not pile up undrawn.
    void Present(bool waitForDriver);
    /// Whether something was asked for since the last flush or finish: until then it is held, recorded or in
    /// the driver's memory.
    bool HoldsWork() const { return _holdsWork; }
    /// The processor time that the drawing thread spent since the last call.
    double TakeDrawingSeconds();

    FrameStatistics Statistics;
    /// Where each call is described while it is set; for finding out what divides a frame.
    std::vector<DrawCallRecord>* Recording = nullptr;

    /// What the drawing thread draws one batch with.
    struct Call;
    struct Uniform;

    /// The bytes of storage that vertices were lent to the drawing thread in, in use or not.
    std::size_t LentBytes() const;

private:
    /// A batcher's storage that the drawing thread reads until every list numbered below `FreeFrom` has run.
    struct LentVertices {
        std::vector<Vertex> Storage;
        std::uint64_t FreeFrom = 0;
        /// Only compared: the batcher whose storage it was, which likely needs as much again.
        const Batcher* Owner = nullptr;
    };

    Material& StandardMaterial();
    /// What the drawing thread reads the batcher's vertices from.
    std::span<Vertex> Lend(Batcher& batcher);
    void Record(const Batcher& batcher, const Batcher::Batch& batch);
    bool PrepareMaterial(const DrawState& state, const DrawSetup& setup, Call& call);
    void PrepareProperties(const Material& material, const ShaderProgram::Locations& locations,
                           const Texture* target);

    Window& _window;
    std::unique_ptr<DrawingThread> _thread;
    GpuName _layout{GpuName::Kind::VertexArray};
    GpuName _vertices{GpuName::Kind::Buffer};
    GpuName _indices{GpuName::Kind::Buffer};
    /// The corners of the quads of the calls whose vertices lie in several ranges, for each draw.
    GpuName _joinedIndices{GpuName::Kind::Buffer};
    /// Of the drawing thread.
    std::size_t _indexedQuads = 0;
    std::vector<unsigned> _joinedCorners;
    /// Of the draw being recorded.
    std::vector<Call> _calls;
    std::vector<Uniform> _uniforms;
    /// The ranges of the calls whose vertices lie in several, one call after another.
    std::vector<Batcher::VertexRange> _joinedRanges;
    std::vector<LentVertices> _lent;
    /// By `PlainTexture`.
    std::array<Ref<Texture>, 3> _plainTextures;
    Ref<Material> _standardMaterial;
    Ref<Material> _copyMaterial;
    Batcher _fillBatcher;
    bool _holdsWork = false;
    /// Of the drawing thread: the driver's fence after the last frame presented offscreen, until it is waited
    /// for at the next.
    void* _framePending = nullptr;
};

} // namespace Saltwake::Engine
