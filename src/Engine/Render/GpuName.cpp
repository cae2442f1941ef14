/*
 * Keeps two books that meet only through a number. The recording thread gives out numbers from a
 * counter and a list of returned ones, and the drawing thread keeps a table from number to
 * driver's name, which `Resolve` fills on first use. A release travels as a task, so it keeps its
 * place among the tasks recorded around it. `DeleteAll` has to empty the table before numbers of a
 * next context are resolved, since counting restarts at 1.
 */
#include "Engine/Render/GpuName.h"

#include "Base/Errors.h"
#include "Engine/Render/DrawingThread.h"

#include <GLES3/gl3.h>
#include <cassert>
#include <utility>
#include <vector>

namespace Saltwake::Engine {
namespace {

// Of the recording thread.
unsigned contextsSoFar = 0;
/// 0 while there is none.
unsigned currentContext = 0;
/// Of the current context.
int alive = 0;
unsigned nextNumber = 1;
std::vector<unsigned> freeNumbers;

/// Of the drawing thread: the driver's names by number, 0 where there is none.
struct DriverNames {
    std::vector<unsigned> Names;
    // Read only where the name beside it is not 0; entries that `Resolve` merely grows past hold a
    // filler.
    std::vector<GpuName::Kind> Kinds;
};

DriverNames& Driver() {
    static DriverNames names;
    return names;
}

unsigned Make(GpuName::Kind kind) {
    unsigned name = 0;
    switch (kind) {
    case GpuName::Kind::Texture: glGenTextures(1, &name); break;
    case GpuName::Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case GpuName::Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case GpuName::Kind::Buffer: glGenBuffers(1, &name); break;
    case GpuName::Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case GpuName::Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(GpuName::Kind kind, unsigned name) {
    switch (kind) {
    case GpuName::Kind::Texture: glDeleteTextures(1, &name); break;
    case GpuName::Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case GpuName::Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case GpuName::Kind::Buffer: glDeleteBuffers(1, &name); break;
    case GpuName::Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case GpuName::Kind::Program: glDeleteProgram(name); break;
    }
}

// A number released before any task resolved it has no entry or a 0, and nothing is deleted.
// Zeroing the entry lets the same number later stand for another kind.
void DeleteNumber(unsigned number) {
    assert(DrawingThread::IsOnIt());
    DriverNames& driver = Driver();
    if (number >= driver.Names.size() || driver.Names[number] == 0) return;
    Delete(driver.Kinds[number], std::exchange(driver.Names[number], 0));
}

} // namespace

// The source's context becomes 0, so its destructor releases nothing, and `alive` stays as it was.
GpuName::GpuName(GpuName&& other) noexcept
    : _kind(other._kind), _number(other._number), _context(std::exchange(other._context, 0)) {}

// Contexts are numbered on and never reused: a name from context 1 fails `Exists` in context 2,
// and its next `Get` takes a new number.
void GpuName::BeginContext() {
    currentContext = ++contextsSoFar;
    alive = 0;
    nextNumber = 1;
    freeNumbers.clear();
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

// Without the first test, a name never given a number would match the absent context, 0 with 0.
bool GpuName::Exists() const {
    return HasContext() && _context == currentContext;
}

unsigned GpuName::Get() {
    if (Exists()) return _number;
    if (!HasContext() || !DrawingThread::Current())
        throw InvalidOperationError("There is no graphics context");
    if (freeNumbers.empty()) {
        _number = nextNumber++;
    } else {
        _number = freeNumbers.back();
        freeNumbers.pop_back();
    }
    _context = currentContext;
    ++alive;
    return _number;
}

void GpuName::Release() {
    if (!Exists()) return;
    // After the tasks that use it; a number given again is made anew after this has run.
    DrawingThread::Current()->Post([number = _number] { DeleteNumber(number); });
    freeNumbers.push_back(_number);
    _context = 0;
    --alive;
}

unsigned GpuName::Resolve(Kind kind, unsigned number) {
    assert(DrawingThread::IsOnIt());
    if (number == 0) return 0;
    DriverNames& driver = Driver();
    if (number >= driver.Names.size()) {
        // Numbers may be resolved out of order: 5 in a table of 2 grows it to 6, with 2 to 4 left
        // at 0.
        driver.Names.resize(number + 1, 0);
        driver.Kinds.resize(number + 1, Kind::Texture);
    }
    unsigned& name = driver.Names[number];
    if (name == 0) {
        name = Make(kind);
        driver.Kinds[number] = kind;
    }
    return name;
}

void GpuName::DeleteAll() {
    assert(DrawingThread::IsOnIt());
    DriverNames& driver = Driver();
    for (unsigned number = 0; number < driver.Names.size(); ++number) DeleteNumber(number);
    driver.Names.clear();
    driver.Kinds.clear();
}

} // namespace Saltwake::Engine
