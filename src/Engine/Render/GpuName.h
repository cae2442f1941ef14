#pragma once

#include <cstdint>

namespace Saltwake::Engine {

/// Owns one OpenGL object. It is made on first use, and forgotten when its context has gone, so
/// its holder may be made before there is a context and may outlive it.
class GpuName {
public:
    enum class Kind : std::uint8_t { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray, Program };

    explicit GpuName(Kind kind) : _kind(kind) {}
    GpuName(GpuName&& other) noexcept;
    ~GpuName() { Release(); }

    /// Tells all names that a context has become current, or is about to go.
    static void BeginContext();
    static void EndContext();
    static bool HasContext();
    /// How many objects the current context holds for names, of every kind: a number that grows from one
    /// section to the next shows a texture or a buffer that is never let go.
    static int Alive();

    bool Exists() const;
    /// Makes the object if need be. Throws without a context.
    unsigned Get();
    void Release();

private:
    Kind _kind;
    unsigned _name = 0;
    unsigned _context = 0;
};

} // namespace Saltwake::Engine
