#pragma once

#include <cstdint>

namespace Saltwake::Engine {

/// Owns one OpenGL object. The thread that records gets a number for it at once; the drawing thread makes
/// the object when a task first needs it, and looks up the driver's name by that number, so that nobody
/// waits for a name. It is forgotten when its context has gone, so its holder may be made before there is
/// a context and may outlive it.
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
    /// The number of the object, given if need be. Throws without a context.
    unsigned Get();
    /// The object goes once the tasks recorded before have run.
    void Release();

    /// On the drawing thread: the driver's name for a number that `Get` gave, the object made if need be;
    /// 0 for 0, which no object has.
    static unsigned Resolve(Kind kind, unsigned number);
    /// On the drawing thread, before the context goes: deletes every object that is left.
    static void DeleteAll();

private:
    Kind _kind;
    unsigned _number = 0;
    unsigned _context = 0;
};

} // namespace Saltwake::Engine
