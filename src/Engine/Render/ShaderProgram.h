#pragma once

#include "Engine/Render/GpuName.h"

#include <memory>
#include <string>
#include <vector>

namespace Saltwake::Engine {

struct ShaderProperty;

/// One pass of a shader on the graphics card, between the engine's prelude and its `main`.
class ShaderProgram {
public:
    /// A property that the vertices carry, and the numbers of `aCarried` that hold it.
    struct CarriedName {
        std::string Name;
        std::string Lanes;
    };

    struct Source {
        std::string Name;
        /// Empty when vertices stay where they are.
        std::string Vertex;
        std::string Fragment;
        /// The properties that the vertices carry, if any.
        std::vector<CarriedName> Carried;
    };

    /// Where the uniforms are; -1 for those that the pass does not read.
    struct Locations {
        int WorldToClip = -1;
        int Time = -1;
        int TextureSize = -1;
        int TargetSize = -1;
        int GlobalLight = -1;
        std::vector<int> Properties;
    };

    static constexpr int TextureUnit = 0;
    static constexpr int LightMapUnit = 1;
    static constexpr int FirstPropertyUnit = 2;

    /// Lets the driver drop what it keeps for compiling, some megabytes, if a program was built since the
    /// last call, and says whether one was. Programs are built a few at a time, so once a frame is often
    /// enough; the next build brings the compiler back.
    static bool ReleaseCompiler();
    /// Has the drawing thread let the driver drop what it keeps for compiling as soon as the programs asked
    /// for so far are built, and the C library give back the heap's free pages, rather than at the end of the
    /// frame: after a batch built ahead, so that the draw states which the frames then compile do not find
    /// the compiler's megabytes still held. `ReleaseCompiler` still tells that programs were built.
    static void ReleaseCompilerOnceBuilt();

    explicit ShaderProgram(Source source) : _source(std::move(source)) {}

    /// Builds the program if need be, waiting for the drawing thread to compile it. One that cannot be
    /// built is logged once and gives null from then on, so that the rest of the picture is still drawn.
    const Locations* Use(const std::vector<ShaderProperty>& properties);
    /// Has the drawing thread build the program without waiting for it, and gives null until it is built,
    /// so that the frames meanwhile draw with another program. One that cannot be built is logged once.
    const Locations* UseOnceBuilt(const std::vector<ShaderProperty>& properties);
    /// The number by which the drawing thread knows the program, once `Use` has built it.
    unsigned Name() const { return _number; }
    /// True once it is built, or found not to build, so that using it waits for nothing: a build ahead that
    /// has ended counts, although it is only taken as it is used.
    bool IsBuilt() const;

private:
    struct Built {
        bool Works = false;
        std::string Complaints;
        Locations Found;
    };

    /// What the drawing thread builds without being waited for.
    struct Pending;

    void Build(const std::vector<ShaderProperty>& properties);
    void Take(Built built);
    /// On the drawing thread.
    static Built Compile(const Source& source, unsigned program,
                         const std::vector<ShaderProperty>& properties);

    Source _source;
    GpuName _program{GpuName::Kind::Program};
    unsigned _number = 0;
    Locations _locations;
    bool _works = false;
    std::shared_ptr<Pending> _pending;
};

} // namespace Saltwake::Engine
