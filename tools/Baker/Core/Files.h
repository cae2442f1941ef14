#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Baker {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

/// Writes the file, making its folder if need be.
void WriteFile(const Path& path, std::string_view bytes);

/// All files below `folder` but hidden ones, relative to it and sorted.
std::vector<Path> ListFiles(const Path& folder);

/// A new, empty folder that is removed with everything in it when this goes out of scope.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Path& GetPath() const { return _path; }

private:
    Path _path;
};

} // namespace Saltwake::Baker
