#pragma once

#include "Base/Object.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/GpuName.h"
#include "Engine/Render/ShaderProgram.h"

#include <array>
#include <string>
#include <vector>

namespace Saltwake::Engine {

class RenderTexture;

struct FrameStatistics {
    int DrawCalls = 0;
    int Quads = 0;
    /// Processor time that the calling thread spent in the driver: with a software driver, that is the
    /// vertex and set-up work that a graphics card would do, and the copies of textures into its memory.
    double DriverSeconds = 0;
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

/// Turns batches into OpenGL ES 3 calls. It lives within the life of the current context, and
/// leaves behind no state that a later call depends on.
class Gpu {
public:
    Gpu();
    ~Gpu();

    /// A null target is the screen. The colour is stored as it is given.
    void Clear(RenderTexture* target, Color color);
    void Draw(const Batcher& batcher, const DrawSetup& setup);
    /// Covers the target with one pass of a material.
    void Fill(RenderTexture* target, Texture* source, Material& material, int pass);
    /// Stretches a texture over the target.
    void Copy(RenderTexture* target, Texture& source);
    Bitmap ReadScreen();
    /// Waits until all that was asked for has been drawn.
    void Finish();
    /// Hands what was asked for to the driver to be drawn, without waiting for it.
    void Flush();
    /// Whether something was asked for since the last flush or finish: until then the driver holds it,
    /// binned, in its own memory.
    bool HoldsWork() const { return _holdsWork; }

    FrameStatistics Statistics;
    /// Where each call is described while it is set; for finding out what divides a frame.
    std::vector<DrawCallRecord>* Recording = nullptr;

private:
    Material& StandardMaterial();
    Vector2Int BindTarget(RenderTexture* target);
    void Upload(std::span<const Vertex> vertices);
    void Record(const Batcher::Batch& batch, std::span<const Vertex> vertices);
    bool ApplyMaterial(const DrawState& state, const DrawSetup& setup, Vector2 targetSize);
    void ApplyProperties(const Material& material, const ShaderProgram::Locations& locations,
                         const Texture* target);

    GpuName _layout{GpuName::Kind::VertexArray};
    GpuName _vertices{GpuName::Kind::Buffer};
    GpuName _indices{GpuName::Kind::Buffer};
    std::size_t _indexedQuads = 0;
    /// By `PlainTexture`.
    std::array<Ref<Texture>, 3> _plainTextures;
    Ref<Material> _standardMaterial;
    Ref<Material> _copyMaterial;
    Batcher _fillBatcher;
    bool _holdsWork = false;
};

} // namespace Saltwake::Engine
