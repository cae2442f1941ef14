#pragma once

#include <filesystem>

namespace Saltwake::Engine {

/// Where the game keeps its files. Safe on any thread.
namespace Folders {

/// Saves and preferences: "saltwake" under XDG_DATA_HOME. Made when asked for.
std::filesystem::path Data();
/// What can be fetched again: "saltwake" under XDG_CACHE_HOME. Made when asked for.
std::filesystem::path Cache();
/// The folder of the running program.
std::filesystem::path Program();

} // namespace Folders

/// While it lives, the data and cache folders are "data" and "cache" under `root`. It keeps tests and
/// measurements away from the player's own save. Scopes may nest.
class RelocatedFolders {
public:
    explicit RelocatedFolders(std::filesystem::path root);
    RelocatedFolders(const RelocatedFolders&) = delete;
    RelocatedFolders& operator=(const RelocatedFolders&) = delete;
    ~RelocatedFolders();

private:
    std::filesystem::path _previousRoot;
};

/// Relocates the folders to a fresh, empty place, and deletes that at its end.
class TemporaryFolders {
public:
    TemporaryFolders();
    ~TemporaryFolders();

    /// Has room for other scratch files too.
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
    RelocatedFolders _relocation;
};

} // namespace Saltwake::Engine
