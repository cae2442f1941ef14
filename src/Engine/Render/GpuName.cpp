#include "Engine/Render/GpuName.h"

#include "Base/Errors.h"

#include <GLES3/gl3.h>
#include <atomic>
#include <utility>

namespace Saltwake::Engine {
namespace {

unsigned contextsSoFar = 0;
/// 0 while there is none.
unsigned currentContext = 0;
/// Of the current context.
std::atomic<int> alive = 0;

} // namespace

GpuName::GpuName(GpuName&& other) noexcept
    : _kind(other._kind), _name(other._name), _context(std::exchange(other._context, 0)) {}

void GpuName::BeginContext() {
    currentContext = ++contextsSoFar;
    alive = 0;
}

void GpuName::EndContext() {
    currentContext = 0;
    alive = 0;
}

int GpuName::Alive() {
    return alive;
}

bool GpuName::HasContext() {
    return currentContext != 0;
}

bool GpuName::Exists() const {
    return HasContext() && _context == currentContext;
}

unsigned GpuName::Get() {
    if (Exists()) return _name;
    if (!HasContext()) throw InvalidOperationError("There is no graphics context");
    switch (_kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
    _context = currentContext;
    ++alive;
    return _name;
}

void GpuName::Release() {
    if (!Exists()) return;
    switch (_kind) {
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    }
    _context = 0;
    --alive;
}

} // namespace Saltwake::Engine
