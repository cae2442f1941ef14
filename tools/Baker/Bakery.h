#pragma once

#include "Baker/Core/Cache.h"
#include "Baker/Core/Sources.h"

namespace Saltwake::Baker {

struct BakeSettings {
    Path SourceFolder;
    Path OutputFolder;
    Path CacheFolder;
    Path SoundFont;
    /// Copied into "Fonts".
    std::vector<Path> Fonts;
    /// Identifies the program; when it changes, every job runs again.
    std::string BakerStamp;
};

struct BakeReport {
    /// The jobs that had to run and succeeded, each by the name of its source.
    std::vector<std::string> Baked;
    std::vector<std::string> Errors;
};

/// Brings the output folder in line with the sources: runs the jobs whose inputs have changed and
/// removes every file that no job makes. A job that fails does not stop the others.
BakeReport Bake(const BakeSettings& settings);

} // namespace Saltwake::Baker
