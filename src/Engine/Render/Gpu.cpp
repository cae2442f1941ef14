#include "Engine/Render/Gpu.h"

#include "Base/Numbers.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Time.h"

#include <GLES3/gl3.h>
#include <cmath>
#include <ctime>
#include <fmt/format.h>

namespace Saltwake::Engine {
namespace {

constexpr std::array<GLuint, 6> QuadCorners{0, 1, 2, 0, 2, 3};
/// Shaders animate in single precision, which gets coarse in a long session unless their clock wraps.
constexpr double ShaderClockPeriod = 3600;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Adds the time of the outermost of nested calls into the driver to the frame's statistics.
class DriverTime {
public:
    explicit DriverTime(FrameStatistics& statistics) : _statistics(statistics) {
        if (depth++ == 0) _start = ThreadSeconds();
    }
    DriverTime(const DriverTime&) = delete;
    DriverTime& operator=(const DriverTime&) = delete;
    ~DriverTime() {
        if (--depth == 0) _statistics.DriverSeconds += ThreadSeconds() - _start;
    }

private:
    static inline int depth = 0;
    FrameStatistics& _statistics;
    double _start = 0;
};

const void* AtOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DeclareAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    const bool normalized = type != GL_FLOAT && type != GL_HALF_FLOAT;
    glVertexAttribPointer(index, count, type, normalized, sizeof(Vertex), AtOffset(offset));
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Replace);
    if (blend == Blend::Light) glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_ONE, GL_ZERO, GL_ZERO);
    else if (blend == Blend::Shadow) glBlendFuncSeparate(GL_ZERO, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyMasking(Masking masking) {
    const bool marks = masking == Masking::Mark;
    Switch(GL_STENCIL_TEST, masking != Masking::None);
    glColorMask(!marks, !marks, !marks, !marks);
    glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
    glStencilFunc(marks ? GL_ALWAYS : masking == Masking::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
}

void ClearMarks(RenderTexture* target) {
    if (target) target->AttachStencil();
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void ApplyClip(const std::optional<Bounds>& clip, const Transform& worldToClip, Vector2 targetSize) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto toPixel = [&](Vector2 point) {
        const Vector2 pixel = (glm::clamp(point, -1.0f, 1.0f) + 1.0f) * 0.5f * targetSize;
        return Vector2Int(Numbers::RoundToEven(pixel.x), Numbers::RoundToEven(pixel.y));
    };
    const Bounds area = BoundsOf(worldToClip, {clip->min, glm::max(clip->min, clip->max)});
    const Vector2Int corner = toPixel(area.min);
    const Vector2Int size = toPixel(area.max) - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
}

void SetSizeUniform(int location, Vector2 size) {
    glUniform4f(location, size.x, size.y, 1 / size.x, 1 / size.y);
}

} // namespace

Gpu::Gpu() {
    GpuName::BeginContext();
    for (std::size_t index = 0; const Color color : {Color::White(), Color::Black(), Color::Clear()}) {
        _plainTextures[index] = New<Texture>(Bitmap(1, 1, Pixel::From(color)));
        _plainTextures[index++]->SetFilter(TextureFilter::Point);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glBindVertexArray(_layout.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    DeclareAttribute(3, 2, GL_UNSIGNED_SHORT, offsetof(Vertex, LocalX));
    DeclareAttribute(4, 4, GL_HALF_FLOAT, offsetof(Vertex, Carried));
}

Gpu::~Gpu() {
    // The context takes every object with it.
    GpuName::EndContext();
}

Material& Gpu::StandardMaterial() {
    if (!_standardMaterial) _standardMaterial = Material::Create(Material::StandardShader);
    return *_standardMaterial;
}

Vector2Int Gpu::BindTarget(RenderTexture* target) {
    if (target) target->BindFramebuffer(GL_DRAW_FRAMEBUFFER);
    else glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const Vector2Int size = target ? Vector2Int(target->Width(), target->Height())
                                   : Vector2Int(Screen::Width(), Screen::Height());
    glViewport(0, 0, size.x, size.y);
    return size;
}

void Gpu::Clear(RenderTexture* target, Color color) {
    const DriverTime timing(Statistics);
    BindTarget(target);
    glDisable(GL_SCISSOR_TEST);
    ApplyMasking(Masking::None);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    _holdsWork = true;
}

void Gpu::Upload(std::span<const Vertex> vertices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    if (vertices.size() / 4 <= _indexedQuads) return;

    _indexedQuads = vertices.size() / 2;
    std::vector<GLuint> indices;
    indices.reserve(_indexedQuads * QuadCorners.size());
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : QuadCorners) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
}

void Gpu::Draw(const Batcher& batcher, const DrawSetup& setup) {
    if (batcher.Vertices().empty()) return;
    const DriverTime timing(Statistics);
    const Vector2 targetSize = BindTarget(setup.Target);
    Upload(batcher.Vertices());

    const std::vector<Batcher::Batch>& batches = batcher.Batches();
    std::optional<Masking> lastMasking;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batcher::Batch& batch = batches[index];
        const Masking masking = batch.State.Mask;
        if (masking != Masking::None) {
            if (!lastMasking || (masking == Masking::Mark && lastMasking != Masking::Mark))
                ClearMarks(setup.Target);
            lastMasking = masking;
        }
        if (!ApplyMaterial(batch.State, setup, targetSize)) continue;
        ApplyMasking(masking);
        ApplyClip(batch.Clip, setup.ViewToWorld.Inverse(), targetSize);

        const std::size_t end =
            index + 1 < batches.size() ? batches[index + 1].FirstVertex : batcher.Vertices().size();
        const int quads = static_cast<int>((end - batch.FirstVertex) / 4);
        glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT,
                       AtOffset(batch.FirstVertex / 4 * sizeof QuadCorners));
        ++Statistics.DrawCalls;
        _holdsWork = true;
        Statistics.Quads += quads;
        if (Recording) Record(batch, batcher.Vertices().subspan(batch.FirstVertex, end - batch.FirstVertex));
    }
}

void Gpu::Record(const Batcher::Batch& batch, std::span<const Vertex> vertices) {
    const auto nameOf = [](const Asset& asset) {
        return !asset.Address().empty() ? asset.Address() : asset.Name();
    };
    DrawCallRecord record{.Pass = batch.State.Pass,
                          .Mask = batch.State.Mask,
                          .Clipped = batch.Clip.has_value(),
                          .Quads = static_cast<int>(vertices.size() / 4)};
    if (const Texture* texture = batch.State.Picture) {
        record.Picture = nameOf(*texture);
        if (record.Picture.empty())
            record.Picture = fmt::format("{}x{}", texture->Width(), texture->Height());
    } else {
        record.Picture = "white";
    }
    const Material& material = batch.State.Look ? *batch.State.Look : StandardMaterial();
    record.Look = nameOf(material.GetShader());
    if (!vertices.empty()) {
        record.Area = {vertices[0].Position, vertices[0].Position};
        for (const Vertex& vertex : vertices) record.Area = record.Area.Including(vertex.Position);
    }
    Recording->push_back(std::move(record));
}

bool Gpu::ApplyMaterial(const DrawState& state, const DrawSetup& setup, Vector2 targetSize) {
    const Material& material = state.Look ? *state.Look : StandardMaterial();
    Shader& shader = material.GetShader();
    const bool withLightMap = shader.IsLit() && state.Light == Lighting::Full && setup.LightMap;
    const ShaderProgram::Locations* locations =
        shader.Program(state.Pass, withLightMap).Use(shader.Properties());
    if (!locations) return false;

    Texture& texture =
        state.Picture ? *state.Picture : *_plainTextures[static_cast<int>(PlainTexture::White)];
    texture.Bind(ShaderProgram::TextureUnit);
    if (withLightMap) setup.LightMap->Bind(ShaderProgram::LightMapUnit);

    const Transform toClip = setup.ViewToWorld.Inverse();
    const float matrix[] = {toClip.AxisX.x, toClip.AxisX.y,  toClip.AxisY.x,
                            toClip.AxisY.y, toClip.Origin.x, toClip.Origin.y};
    const Color light = state.Light == Lighting::None ? Color::White() : setup.GlobalLight;
    glUniformMatrix3x2fv(locations->WorldToClip, 1, GL_FALSE, matrix);
    glUniform3f(locations->GlobalLight, light.r, light.g, light.b);
    glUniform1f(locations->Time, static_cast<float>(std::fmod(Time::PreciseNow(), ShaderClockPeriod)));
    SetSizeUniform(locations->TextureSize, {texture.Width(), texture.Height()});
    SetSizeUniform(locations->TargetSize, targetSize);
    ApplyProperties(material, *locations, setup.Target);

    // A folded tint that lets something through has already taken back the promise of opacity.
    const bool hidesAll =
        state.Opaque && shader.IsPlain() && (material.FoldsTint() || material.GetColor("_Color").a >= 1);
    ApplyBlend(hidesAll ? Blend::Replace : shader.BlendOf(state.Pass));
    return true;
}

void Gpu::ApplyProperties(const Material& material, const ShaderProgram::Locations& locations,
                          const Texture* target) {
    const std::vector<ShaderProperty>& properties = material.GetShader().Properties();
    int unit = ShaderProgram::FirstPropertyUnit;
    // The batcher has put a folded tint into the vertices.
    const int folded = material.FoldsTint() ? material.GetShader().TintIndex() : -1;
    for (std::size_t index = 0; index < properties.size(); ++index) {
        const int location = locations.Properties[index];
        if (location < 0) continue;
        const Material::Value& value = material.Values()[index];
        if (static_cast<int>(index) == folded) {
            glUniform4f(location, 1, 1, 1, 1);
        } else if (properties[index].Kind == PropertyKind::Texture) {
            // Water that its own reflection camera sees must not read what is being drawn.
            const bool isReadable = value.Picture && value.Picture.Get() != target;
            const Ref<Texture>& plain = _plainTextures.at(static_cast<int>(properties[index].Fallback));
            (isReadable ? value.Picture : plain)->Bind(unit);
            glUniform1i(location, unit++);
        } else if (properties[index].Kind == PropertyKind::Float) {
            glUniform1f(location, value.Numbers.x);
        } else {
            glUniform4fv(location, 1, &value.Numbers.x);
        }
    }
}

void Gpu::Fill(RenderTexture* target, Texture* source, Material& material, int pass) {
    const Bounds view{{-1, -1}, {1, 1}};
    _fillBatcher.Begin(view);
    _fillBatcher.SetState(source, &material, pass);
    _fillBatcher.AddQuad({}, view, {{0, 0}, {1, 1}}, Pixel::From(Color::White()));
    Draw(_fillBatcher, {.Target = target});
}

void Gpu::Copy(RenderTexture* target, Texture& source) {
    if (!_copyMaterial) _copyMaterial = Material::Create("Engine/Copy");
    Fill(target, &source, *_copyMaterial, 0);
}

void Gpu::Finish() {
    const DriverTime timing(Statistics);
    glFinish();
    _holdsWork = false;
}

void Gpu::Flush() {
    const DriverTime timing(Statistics);
    glFlush();
    _holdsWork = false;
}

Bitmap Gpu::ReadScreen() {
    Bitmap bitmap(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    for (Pixel& pixel : bitmap.Pixels()) pixel.a = 255;
    return bitmap;
}

} // namespace Saltwake::Engine
