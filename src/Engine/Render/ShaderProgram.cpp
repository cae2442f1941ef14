#include "Engine/Render/ShaderProgram.h"

#include "Base/Log.h"
#include "Engine/Render/DrawingThread.h"
#include "Engine/Render/Shader.h"

#include <GLES3/gl3.h>
#include <atomic>
#include <cassert>
#include <fmt/format.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <utility>

namespace Saltwake::Engine {
namespace {

bool compilerInUse = false;

constexpr const char* Prelude = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
uniform float uTime;
uniform sampler2D uTexture;
uniform vec4 uTextureSize;
uniform vec4 uTargetSize;
float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
)";

constexpr const char* VertexInputs = R"(
uniform mat3x2 uWorldToClip;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec2 aLocal;
out vec2 vUv, vLocal, vWorld, vViewport;
out vec4 vColor;
)";

constexpr const char* NoDisplacement = "vec2 Displace(vec2 world, vec2 local) { return world; }";

constexpr const char* VertexMain = R"(
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vColor = aTint;
    vWorld = Displace(aPosition, aLocal);
    gl_Position = vec4(uWorldToClip * vec3(vWorld, 1), 0, 1);
    vViewport = gl_Position.xy * 0.5 + 0.5;
#ifdef CARRIES
    vCarried = aCarried;
#endif
})";

constexpr const char* FragmentInputs = R"(
uniform sampler2D uLightMap;
uniform vec3 uGlobalLight;
in vec2 vUv, vLocal, vWorld, vViewport;
in vec4 vColor;
out vec4 oColor;
vec4 Texel() { return texture(uTexture, vUv) * vColor; }
vec4 Lit(vec4 color);
)";

// The light map holds half of the light, so that lamps can brighten as well as reveal.
constexpr const char* FragmentMain = R"(
vec4 Lit(vec4 color) {
#ifdef LIGHT_MAP
    return vec4(color.rgb * texture(uLightMap, vViewport).rgb * 2.0, color.a);
#else
    return vec4(color.rgb * uGlobalLight, color.a);
#endif
}
void main() { oColor = Shade(); })";

/// Returns the compiler's complaints.
std::string AttachStage(GLuint program, GLenum kind, std::initializer_list<const char*> pieces) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, static_cast<GLsizei>(pieces.size()), pieces.begin(), nullptr);
    glCompileShader(stage);
    char log[1024] = "";
    glGetShaderInfoLog(stage, sizeof log, nullptr, log);
    glAttachShader(program, stage);
    glDeleteShader(stage);
    return log;
}

/// A linked program keeps its own code. Its stages, deleted already, go with their sources and syntax trees
/// once nothing holds them.
void DetachStages(GLuint program) {
    GLuint stages[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program, 2, &count, stages);
    for (GLsizei index = 0; index < count; ++index) glDetachShader(program, stages[index]);
}

} // namespace

bool ShaderProgram::ReleaseCompiler() {
    if (!std::exchange(compilerInUse, false)) return false;
    if (DrawingThread* thread = DrawingThread::Current()) thread->Post([] { glReleaseShaderCompiler(); });
    return true;
}

void ShaderProgram::ReleaseCompilerOnceBuilt() {
    if (!compilerInUse) return;
    if (DrawingThread* thread = DrawingThread::Current()) {
        thread->Post([] {
            glReleaseShaderCompiler();
#if defined(__GLIBC__)
            // What the compiler held is free now, but its pages stay with the drawing thread's heap.
            malloc_trim(0);
#endif
        });
    }
}

struct ShaderProgram::Pending {
    Source From;
    std::vector<ShaderProperty> Properties;
    Built Result;
    std::atomic<bool> Done = false;
};

bool ShaderProgram::IsBuilt() const {
    return _program.Exists() && (!_pending || _pending->Done.load(std::memory_order_acquire));
}

const ShaderProgram::Locations* ShaderProgram::Use(const std::vector<ShaderProperty>& properties) {
    if (_pending) {
        // Built ahead: wait here if the build has not ended, and for nothing else if it has.
        if (!_pending->Done.load(std::memory_order_acquire)) DrawingThread::Current()->Complete();
        UseOnceBuilt(properties);
    }
    if (!_program.Exists()) Build(properties);
    if (!_works) return nullptr;
    return &_locations;
}

const ShaderProgram::Locations* ShaderProgram::UseOnceBuilt(const std::vector<ShaderProperty>& properties) {
    if (_pending) {
        if (!_pending->Done.load(std::memory_order_acquire)) return nullptr;
        Take(std::move(std::exchange(_pending, nullptr)->Result));
    } else if (!_program.Exists()) {
        _number = _program.Get();
        _pending = std::make_shared<Pending>();
        _pending->From = _source;
        _pending->Properties = properties;
        compilerInUse = true;
        DrawingThread::Current()->Post([pending = _pending, number = _number] {
            pending->Result =
                Compile(pending->From, GpuName::Resolve(GpuName::Kind::Program, number), pending->Properties);
            pending->Done.store(true, std::memory_order_release);
        });
        return nullptr;
    }
    return _works ? &_locations : nullptr;
}

void ShaderProgram::Build(const std::vector<ShaderProperty>& properties) {
    _number = _program.Get();
    // The caller needs to know at once whether it is drawn, and where its uniforms are.
    Take(DrawingThread::Current()->Run(
        [&] { return Compile(_source, GpuName::Resolve(GpuName::Kind::Program, _number), properties); }));
    compilerInUse = true;
    // A frame waits like this where what it draws has no program yet, as the first frames of a place do, and
    // then compiles the draw states of all that it holds: not beside the compiler's state as well.
    ReleaseCompilerOnceBuilt();
}

void ShaderProgram::Take(Built built) {
    _works = built.Works;
    if (!_works) return Log::Error("{} does not compile:\n{}", _source.Name, built.Complaints);
    _locations = std::move(built.Found);
}

ShaderProgram::Built ShaderProgram::Compile(const Source& source, unsigned program,
                                            const std::vector<ShaderProperty>& properties) {
    assert(DrawingThread::IsOnIt());
    const char* displacement = source.Vertex.empty() ? NoDisplacement : source.Vertex.c_str();
    // Each quad's value is the same at its four corners, so it need not be interpolated.
    std::string carriedIn;
    std::string carriedOut;
    if (!source.Carried.empty()) {
        carriedIn = "#define CARRIES\nlayout(location = 4) in vec4 aCarried;\nflat out vec4 vCarried;\n";
        carriedOut = "flat in vec4 vCarried;\n";
        for (const CarriedName& one : source.Carried) {
            carriedIn += fmt::format("#define {} aCarried.{}\n", one.Name, one.Lanes);
            carriedOut += fmt::format("#define {} vCarried.{}\n", one.Name, one.Lanes);
        }
    }
    Built built;
    built.Complaints = AttachStage(program, GL_VERTEX_SHADER,
                                   {Prelude, carriedIn.c_str(), VertexInputs, displacement, VertexMain});
    built.Complaints +=
        AttachStage(program, GL_FRAGMENT_SHADER,
                    {Prelude, carriedOut.c_str(), FragmentInputs, source.Fragment.c_str(), FragmentMain});
    glLinkProgram(program);
    DetachStages(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    built.Works = linked == GL_TRUE;
    if (!built.Works) {
        char log[1024] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        built.Complaints += log;
        return built;
    }

    const auto find = [&](const char* name) { return glGetUniformLocation(program, name); };
    built.Found = {find("uWorldToClip"), find("uTime"), find("uTextureSize"), find("uTargetSize"),
                   find("uGlobalLight")};
    for (const ShaderProperty& property : properties)
        built.Found.Properties.push_back(find(property.Name.c_str()));
    glUseProgram(program);
    glUniform1i(find("uTexture"), TextureUnit);
    glUniform1i(find("uLightMap"), LightMapUnit);
    return built;
}

} // namespace Saltwake::Engine
