#include "Engine/Render/Gpu.h"

#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/BlockTexels.h"
#include "Engine/Render/DrawingThread.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Time.h"

#include <GLES3/gl3.h>
#include <cassert>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace Saltwake::Engine {
namespace {

constexpr std::array<GLuint, 6> QuadCorners{0, 1, 2, 0, 2, 3};
/// Shaders animate in single precision, which gets coarse in a long session unless their clock wraps.
constexpr double ShaderClockPeriod = 3600;

/// The storages that vertices are lent in from the start, each of a size that a batcher of a full fight frame
/// fits in: growing one in the middle of a scene takes fresh pages that the kernel zeroes, some milliseconds
/// for the frame that outgrew it. The reference fight lends three a frame, of some 10,000, 1,600 and 2,100
/// vertices (the last every third frame); with one list in flight while the next is recorded, that is six
/// storages. 16,384 vertices leave the largest room for more figures and effects: 3 MiB in all.
constexpr std::size_t StartingStorages = 6;
constexpr std::size_t StartingVertices = 16384;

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

void ClearMarks() {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
}

/// Null for none.
std::optional<std::array<int, 4>> ScissorOf(const std::optional<Bounds>& clip, const Transform& worldToClip,
                                            Vector2 targetSize) {
    if (!clip) return std::nullopt;
    const auto toPixel = [&](Vector2 point) {
        const Vector2 pixel = (glm::clamp(point, -1.0f, 1.0f) + 1.0f) * 0.5f * targetSize;
        return Vector2Int(Numbers::RoundToEven(pixel.x), Numbers::RoundToEven(pixel.y));
    };
    const Bounds area = BoundsOf(worldToClip, {clip->min, glm::max(clip->min, clip->max)});
    const Vector2Int corner = toPixel(area.min);
    const Vector2Int size = toPixel(area.max) - corner;
    return std::array{corner.x, corner.y, size.x, size.y};
}

void SetSizeUniform(int location, Vector2 size) {
    glUniform4f(location, size.x, size.y, 1 / size.x, 1 / size.y);
}

void BindTexture(int unit, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, GpuName::Resolve(GpuName::Kind::Texture, texture));
}

/// On the drawing thread: the screen for 0.
void BindTarget(unsigned framebuffer, Vector2Int size) {
    assert(DrawingThread::IsOnIt());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GpuName::Resolve(GpuName::Kind::Framebuffer, framebuffer));
    glViewport(0, 0, size.x, size.y);
}

unsigned FramebufferOf(RenderTexture* target) {
    return target ? target->PrepareFramebuffer() : 0;
}

Vector2Int SizeOf(const RenderTexture* target) {
    return target ? Vector2Int(target->Width(), target->Height())
                  : Vector2Int(Screen::Width(), Screen::Height());
}

} // namespace

enum class UniformKind : std::uint8_t { Number, Vector, Picture };

struct Gpu::Uniform {
    int Location = -1;
    UniformKind Kind = UniformKind::Number;
    Vector4 Numbers;
    unsigned Texture = 0;
    int Unit = 0;
};

struct Gpu::Call {
    /// 0 where the batch only clears the marks before it, its program having failed to build.
    unsigned Program = 0;
    int WorldToClip = -1;
    int Time = -1;
    int TextureSize = -1;
    int TargetSize = -1;
    int GlobalLight = -1;
    Color Light;
    Vector2 PictureSize;
    unsigned Picture = 0;
    unsigned LightMap = 0;
    std::size_t FirstUniform = 0;
    std::size_t Uniforms = 0;
    Blend Blending = Blend::Alpha;
    Masking Mask = Masking::None;
    bool ClearsMarks = false;
    bool Clips = false;
    std::array<int, 4> Scissor{};
    /// Where its corners begin, in quads: among all the quads, or among those of the joined calls.
    std::size_t FirstQuad = 0;
    int Quads = 0;
    /// Its vertices lie in several ranges, whose corners the drawing thread lists for the draw.
    bool Joined = false;
};

namespace {

/// On the drawing thread: one draw's batches, with the quads that they draw.
struct DrawTask {
    unsigned Target = 0;
    Vector2Int TargetSize;
    std::array<float, 6> Matrix{};
    float Time = 0;
    unsigned Layout = 0;
    unsigned Vertices = 0;
    unsigned Indices = 0;
    unsigned JoinedIndices = 0;
    std::size_t* IndexedQuads = nullptr;
    std::vector<GLuint>* JoinedCorners = nullptr;
    std::span<Vertex> Quads;
    std::span<Gpu::Call> Calls;
    std::span<Gpu::Uniform> Uniforms;
    std::span<Batcher::VertexRange> JoinedRanges;

    void operator()() const;
    void Upload() const;
    void Apply(const Gpu::Call& call) const;
};

void DrawTask::Upload() const {
    glBindVertexArray(GpuName::Resolve(GpuName::Kind::VertexArray, Layout));
    glBindBuffer(GL_ARRAY_BUFFER, GpuName::Resolve(GpuName::Kind::Buffer, Vertices));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(Quads.size_bytes()), Quads.data(), GL_STREAM_DRAW);
    if (Quads.size() / 4 > *IndexedQuads) {
        *IndexedQuads = Quads.size() / 2;
        std::vector<GLuint> indices;
        indices.reserve(*IndexedQuads * QuadCorners.size());
        for (GLuint quad = 0; quad < *IndexedQuads; ++quad) {
            for (const GLuint corner : QuadCorners) indices.push_back(quad * 4 + corner);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GpuName::Resolve(GpuName::Kind::Buffer, Indices));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                     indices.data(), GL_STATIC_DRAW);
    }
    if (JoinedRanges.empty()) return;

    std::vector<GLuint>& corners = *JoinedCorners;
    corners.clear();
    for (const Batcher::VertexRange& range : JoinedRanges) {
        for (auto quad = static_cast<GLuint>(range.First / 4); quad < range.End / 4; ++quad) {
            for (const GLuint corner : QuadCorners) corners.push_back(quad * 4 + corner);
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GpuName::Resolve(GpuName::Kind::Buffer, JoinedIndices));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(corners).size_bytes()),
                 corners.data(), GL_STREAM_DRAW);
}

void DrawTask::Apply(const Gpu::Call& call) const {
    glUseProgram(GpuName::Resolve(GpuName::Kind::Program, call.Program));
    BindTexture(ShaderProgram::TextureUnit, call.Picture);
    if (call.LightMap) BindTexture(ShaderProgram::LightMapUnit, call.LightMap);
    glUniformMatrix3x2fv(call.WorldToClip, 1, GL_FALSE, Matrix.data());
    glUniform3f(call.GlobalLight, call.Light.r, call.Light.g, call.Light.b);
    glUniform1f(call.Time, Time);
    SetSizeUniform(call.TextureSize, call.PictureSize);
    SetSizeUniform(call.TargetSize, TargetSize);
    for (const Gpu::Uniform& uniform : Uniforms.subspan(call.FirstUniform, call.Uniforms)) {
        if (uniform.Kind == UniformKind::Picture) {
            BindTexture(uniform.Unit, uniform.Texture);
            glUniform1i(uniform.Location, uniform.Unit);
        } else if (uniform.Kind == UniformKind::Number) {
            glUniform1f(uniform.Location, uniform.Numbers.x);
        } else {
            glUniform4fv(uniform.Location, 1, &uniform.Numbers.x);
        }
    }
    ApplyBlend(call.Blending);
}

void DrawTask::operator()() const {
    assert(DrawingThread::IsOnIt());
    BindTarget(Target, TargetSize);
    Upload();
    std::optional<bool> joinedBound;
    for (const Gpu::Call& call : Calls) {
        if (call.ClearsMarks) ClearMarks();
        if (!call.Program) continue;
        Apply(call);
        ApplyMasking(call.Mask);
        Switch(GL_SCISSOR_TEST, call.Clips);
        if (call.Clips) glScissor(call.Scissor[0], call.Scissor[1], call.Scissor[2], call.Scissor[3]);
        if (joinedBound != call.Joined) {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER,
                         GpuName::Resolve(GpuName::Kind::Buffer, call.Joined ? JoinedIndices : Indices));
            joinedBound = call.Joined;
        }
        glDrawElements(GL_TRIANGLES, call.Quads * 6, GL_UNSIGNED_INT,
                       AtOffset(call.FirstQuad * sizeof QuadCorners));
    }
}

} // namespace

Gpu::Gpu(Window& window) : _window(window), _thread(std::make_unique<DrawingThread>()) {
    DrawingThread& thread = *_thread;
    _window.LendContext([&thread](std::function<void()> task, bool wait) {
        if (wait) thread.Run(task);
        else thread.Post(std::move(task));
    });
    try {
        thread.Run([&] {
            _window.MakeContextCurrent();
            BlockTexels::AskTheCard();
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glDisable(GL_DITHER);
        });
    } catch (...) {
        _window.EndLoan();
        throw;
    }
    GpuName::BeginContext();
    _lent.resize(StartingStorages);
    for (LentVertices& lent : _lent) lent.Storage.resize(StartingVertices);
    for (std::size_t index = 0; const Color color : {Color::White(), Color::Black(), Color::Clear()}) {
        _plainTextures[index] = New<Texture>(Bitmap(1, 1, Pixel::From(color)));
        _plainTextures[index++]->SetFilter(TextureFilter::Point);
    }
    thread.Post([layout = _layout.Get(), vertices = _vertices.Get(), indices = _indices.Get()] {
        glBindVertexArray(GpuName::Resolve(GpuName::Kind::VertexArray, layout));
        glBindBuffer(GL_ARRAY_BUFFER, GpuName::Resolve(GpuName::Kind::Buffer, vertices));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GpuName::Resolve(GpuName::Kind::Buffer, indices));
        DeclareAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
        DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
        DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
        DeclareAttribute(3, 2, GL_UNSIGNED_SHORT, offsetof(Vertex, LocalX));
        DeclareAttribute(4, 4, GL_HALF_FLOAT, offsetof(Vertex, Carried));
    });
}

Gpu::~Gpu() {
    // What was asked for is drawn, every object is let go, and the context goes, all on the drawing thread.
    Log::Guarded([&] {
        _thread->Run([&] {
            if (_framePending) glDeleteSync(static_cast<GLsync>(std::exchange(_framePending, nullptr)));
            GpuName::DeleteAll();
            glFinish();
            _window.DestroyContext();
        });
    });
    GpuName::EndContext();
    _window.EndLoan();
    _thread.reset();
}

Material& Gpu::StandardMaterial() {
    if (!_standardMaterial) _standardMaterial = Material::Create(Material::StandardShader);
    return *_standardMaterial;
}

void Gpu::Clear(RenderTexture* target, Color color) {
    _thread->Post([framebuffer = FramebufferOf(target), size = SizeOf(target), color] {
        BindTarget(framebuffer, size);
        glDisable(GL_SCISSOR_TEST);
        ApplyMasking(Masking::None);
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    _holdsWork = true;
}

void Gpu::Draw(Batcher& batcher, const DrawSetup& setup) {
    if (batcher.Vertices().empty()) return;
    const unsigned target = FramebufferOf(setup.Target);
    const Vector2Int targetSize = SizeOf(setup.Target);
    const Transform toClip = setup.ViewToWorld.Inverse();
    _calls.clear();
    _uniforms.clear();
    _joinedRanges.clear();
    std::size_t joinedQuads = 0;

    // What was prepared before a batch that throws is drawn, as it would have been in turn.
    const auto hand = [&] {
        _holdsWork = true;
        DrawingThread& thread = *_thread;
        DrawTask task{
            .Target = target,
            .TargetSize = targetSize,
            .Matrix = {toClip.AxisX.x, toClip.AxisX.y, toClip.AxisY.x, toClip.AxisY.y, toClip.Origin.x,
                       toClip.Origin.y},
            .Time = static_cast<float>(std::fmod(Time::PreciseNow(), ShaderClockPeriod)),
            .Layout = _layout.Get(),
            .Vertices = _vertices.Get(),
            .Indices = _indices.Get(),
            .JoinedIndices = _joinedIndices.Get(),
            .IndexedQuads = &_indexedQuads,
            .JoinedCorners = &_joinedCorners,
            .Calls = thread.Keep(std::span<const Call>(_calls)),
            .Uniforms = thread.Keep(std::span<const Uniform>(_uniforms)),
            .JoinedRanges = thread.Keep(std::span<const Batcher::VertexRange>(_joinedRanges)),
        };
        // Last, since it empties the batcher.
        task.Quads = Lend(batcher);
        thread.Post(task);
    };
    try {
        const std::vector<Batcher::Batch>& batches = batcher.Batches();
        std::optional<Masking> lastMasking;
        for (std::size_t index = 0; index < batches.size(); ++index) {
            const Batcher::Batch& batch = batches[index];
            const Masking masking = batch.State.Mask;
            Call call{.Mask = masking};
            if (masking != Masking::None) {
                call.ClearsMarks = !lastMasking || (masking == Masking::Mark && lastMasking != Masking::Mark);
                if (call.ClearsMarks && setup.Target) setup.Target->PrepareStencil();
                lastMasking = masking;
            }
            if (!PrepareMaterial(batch.State, setup, call)) {
                call.Program = 0;
                if (call.ClearsMarks) _calls.push_back(call);
                continue;
            }
            const std::optional<std::array<int, 4>> scissor = ScissorOf(batch.Clip, toClip, targetSize);
            call.Clips = scissor.has_value();
            if (scissor) call.Scissor = *scissor;

            const std::span<const Batcher::VertexRange> ranges = batcher.RangesOf(batch);
            const std::size_t quads = Batcher::QuadsIn(ranges);
            call.Quads = static_cast<int>(quads);
            if (ranges.size() == 1) {
                call.FirstQuad = ranges.front().First / 4;
            } else {
                call.Joined = true;
                call.FirstQuad = joinedQuads;
                joinedQuads += quads;
                _joinedRanges.insert(_joinedRanges.end(), ranges.begin(), ranges.end());
            }
            _calls.push_back(call);
            ++Statistics.DrawCalls;
            Statistics.Quads += call.Quads;
            if (Recording) Record(batcher, batch);
        }
    } catch (...) {
        hand();
        throw;
    }
    hand();
}

std::span<Vertex> Gpu::Lend(Batcher& batcher) {
    const std::span<const Vertex> vertices = batcher.Vertices();
    // Few vertices cost less to copy than a storage of their own.
    constexpr std::size_t FewVertices = 256;
    if (vertices.size() <= FewVertices) {
        const std::span<Vertex> kept = _thread->Keep(vertices);
        batcher.Begin(batcher.View());
        return kept;
    }
    // A storage whose list has run, the batcher's own first, as it likely fits, then the largest.
    const auto rank = [&](const LentVertices& lent) {
        return std::pair(lent.Owner == &batcher, lent.Storage.size());
    };
    LentVertices* spare = nullptr;
    for (LentVertices& lent : _lent) {
        if (lent.FreeFrom <= _thread->Finished() && (!spare || rank(lent) > rank(*spare))) spare = &lent;
    }
    if (!spare) spare = &_lent.emplace_back();
    const std::size_t count = vertices.size();
    spare->Storage = batcher.HandOver(std::move(spare->Storage));
    spare->FreeFrom = _thread->Recording() + 1;
    spare->Owner = &batcher;
    return {spare->Storage.data(), count};
}

std::size_t Gpu::LentBytes() const {
    std::size_t bytes = 0;
    for (const LentVertices& lent : _lent) bytes += lent.Storage.capacity() * sizeof(Vertex);
    return bytes;
}

void Gpu::Record(const Batcher& batcher, const Batcher::Batch& batch) {
    const auto nameOf = [](const Asset& asset) {
        return !asset.Address().empty() ? asset.Address() : asset.Name();
    };
    const std::span<const Batcher::VertexRange> ranges = batcher.RangesOf(batch);
    DrawCallRecord record{.Pass = batch.State.Pass,
                          .Mask = batch.State.Mask,
                          .Clipped = batch.Clip.has_value(),
                          .Quads = static_cast<int>(Batcher::QuadsIn(ranges))};
    if (const Texture* texture = batch.State.Picture) {
        record.Picture = nameOf(*texture);
        if (record.Picture.empty())
            record.Picture = fmt::format("{}x{}", texture->Width(), texture->Height());
    } else {
        record.Picture = "white";
    }
    const Material& material = batch.State.Look ? *batch.State.Look : StandardMaterial();
    record.Look = nameOf(material.GetShader());
    bool first = true;
    for (const Batcher::VertexRange& range : ranges) {
        for (const Vertex& vertex : batcher.Vertices().subspan(range.First, range.End - range.First)) {
            record.Area =
                first ? Bounds{vertex.Position, vertex.Position} : record.Area.Including(vertex.Position);
            first = false;
        }
    }
    Recording->push_back(std::move(record));
}

bool Gpu::PrepareMaterial(const DrawState& state, const DrawSetup& setup, Call& call) {
    const Material& material = state.Look ? *state.Look : StandardMaterial();
    Shader& shader = material.GetShader();
    const bool withLightMap = shader.IsLit() && state.Light == Lighting::Full && setup.LightMap;
    // A program that leaves out what the material does not need, once the drawing thread has built it;
    // until then, and where it cannot be built, the one that draws every material.
    const std::uint32_t variant = shader.VariantOf(material);
    ShaderProgram* program = variant ? &shader.Program(state.Pass, withLightMap, variant) : nullptr;
    const ShaderProgram::Locations* locations =
        program ? program->UseOnceBuilt(shader.Properties()) : nullptr;
    ShaderProgram* everyMaterial = locations ? nullptr : &shader.Program(state.Pass, withLightMap);
    // Where the program for every material is not built either, the frame waits for a build all the same:
    // for the material's own, rather than for a second program that it would not draw with.
    if (!locations && program && !everyMaterial->IsBuilt()) locations = program->Use(shader.Properties());
    if (!locations) {
        locations = everyMaterial->Use(shader.Properties());
        // Using it may have waited for the drawing thread, and so for the build asked for above as well.
        // The driver compiles a draw state for each program that draws, so the program that the material
        // asks for is drawn once it is there, rather than another compiled for a single frame.
        const ShaderProgram::Locations* built =
            program ? program->UseOnceBuilt(shader.Properties()) : nullptr;
        if (built) locations = built;
        else program = everyMaterial;
    }
    if (!locations) return false;

    Texture& texture =
        state.Picture ? *state.Picture : *_plainTextures[static_cast<int>(PlainTexture::White)];
    call.Program = program->Name();
    call.Picture = texture.Prepare();
    call.PictureSize = {texture.Width(), texture.Height()};
    if (withLightMap) call.LightMap = setup.LightMap->Prepare();
    call.WorldToClip = locations->WorldToClip;
    call.Time = locations->Time;
    call.TextureSize = locations->TextureSize;
    call.TargetSize = locations->TargetSize;
    call.GlobalLight = locations->GlobalLight;
    call.Light = state.Light == Lighting::None ? Color::White() : setup.GlobalLight;
    call.FirstUniform = _uniforms.size();
    PrepareProperties(material, *locations, setup.Target);
    call.Uniforms = _uniforms.size() - call.FirstUniform;

    // A folded tint that lets something through has already taken back the promise of opacity.
    const bool hidesAll =
        state.Opaque && shader.IsPlain() && (material.FoldsTint() || material.GetColor("_Color").a >= 1);
    call.Blending = hidesAll ? Blend::Replace : shader.BlendOf(state.Pass);
    return true;
}

void Gpu::PrepareProperties(const Material& material, const ShaderProgram::Locations& locations,
                            const Texture* target) {
    const std::vector<ShaderProperty>& properties = material.GetShader().Properties();
    int unit = ShaderProgram::FirstPropertyUnit;
    // The batcher has put a folded tint into the vertices.
    const int folded = material.FoldsTint() ? material.GetShader().TintIndex() : -1;
    for (std::size_t index = 0; index < properties.size(); ++index) {
        const int location = locations.Properties[index];
        if (location < 0) continue;
        const Material::Value& value = material.Values()[index];
        Uniform uniform{.Location = location, .Kind = UniformKind::Vector, .Numbers = value.Numbers};
        if (static_cast<int>(index) == folded) {
            uniform.Numbers = {1, 1, 1, 1};
        } else if (properties[index].Kind == PropertyKind::Texture) {
            // Water that its own reflection camera sees must not read what is being drawn.
            const bool isReadable = value.Picture && value.Picture.Get() != target;
            const Ref<Texture>& plain = _plainTextures.at(static_cast<int>(properties[index].Fallback));
            uniform.Kind = UniformKind::Picture;
            uniform.Texture = (isReadable ? value.Picture : plain)->Prepare();
            uniform.Unit = unit++;
        } else if (properties[index].Kind == PropertyKind::Float) {
            uniform.Kind = UniformKind::Number;
        }
        _uniforms.push_back(uniform);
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

void Gpu::CopyTexels(Texture& source, Vector2Int from, Vector2Int size, Texture& target, Vector2Int to) {
    _thread->Post([framebuffer = source.PrepareFramebuffer(), texture = target.Prepare(), from, size, to] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GpuName::Resolve(GpuName::Kind::Framebuffer, framebuffer));
        BindTexture(0, texture);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.x, to.y, from.x, from.y, size.x, size.y);
    });
    _holdsWork = true;
}

void Gpu::Finish() {
    _thread->Run([] { glFinish(); });
    _holdsWork = false;
}

void Gpu::Flush() {
    _thread->Post([] { glFlush(); });
    _thread->Submit();
    _holdsWork = false;
}

void Gpu::Present(bool waitForDriver) {
    // The driver sets up the frame's triangles on the drawing thread and rasterises them on threads of its
    // own: waiting for the frame before rather than this one lets the next be set up while this one is
    // rasterised, and still holds no more than two with the driver.
    if (waitForDriver)
        _thread->Post([this] {
            GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            glFlush();
            if (GLsync before = static_cast<GLsync>(std::exchange(_framePending, drawn))) {
                glClientWaitSync(before, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
                glDeleteSync(before);
            }
        });
    _thread->Submit();
    _holdsWork = false;
}

double Gpu::TakeDrawingSeconds() {
    return _thread->TakeSeconds();
}

Bitmap Gpu::ReadScreen() {
    Bitmap bitmap(Screen::Width(), Screen::Height());
    _thread->Run([&] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.Pixels().data());
    });
    for (Pixel& pixel : bitmap.Pixels()) pixel.a = 255;
    return bitmap;
}

} // namespace Saltwake::Engine
