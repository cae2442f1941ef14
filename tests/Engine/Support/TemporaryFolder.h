#pragma once

#include <filesystem>
#include <string_view>

namespace Saltwake::Engine {

/// A fresh folder that is deleted, with all in it, along with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders on the way.
    void Write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};

} // namespace Saltwake::Engine
